import type { Catalog } from './catalog-types';

const categories = ['one', 'few', 'many', 'other'];

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function isPluralRecord(value: unknown): value is Record<string, string> {
  return (
    isRecord(value) &&
    typeof value.other === 'string' &&
    Object.keys(value).every((key) => categories.includes(key))
  );
}

export interface Leaf {
  readonly path: string;
  readonly kind: 'text' | 'plural' | 'other';
  readonly value: unknown;
}

/** Every leaf of a catalog with its dotted path; plural records count as one leaf. */
export function leaves(value: unknown, path = ''): Leaf[] {
  if (typeof value === 'string') return [{ path, kind: 'text', value }];
  if (isPluralRecord(value)) return [{ path, kind: 'plural', value }];
  if (Array.isArray(value) || isRecord(value)) {
    return Object.entries(value).flatMap(([key, child]) =>
      leaves(child, path ? `${path}.${key}` : key),
    );
  }
  return [{ path, kind: 'other', value }];
}

/** Every text of a catalog with its path; a plural form's path ends in its category. */
export function catalogTexts(catalog: Catalog): Array<[string, string]> {
  return leaves(catalog).flatMap(({ path, kind, value }) => {
    if (kind === 'text') return [[path, value as string] as [string, string]];
    if (kind === 'plural') {
      return Object.entries(value as Record<string, string>).map(
        ([category, form]) => [`${path}.${category}`, form] as [string, string],
      );
    }
    return [];
  });
}
