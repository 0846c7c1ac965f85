/**
 * Text that enters the library is made well-formed Unicode: a lone surrogate (half of a
 * character outside the Basic Multilingual Plane, as left by cutting an emoji in two, or written
 * as an escape by another program) becomes the replacement character U+FFFD. Such a half is
 * valid in a JavaScript string and in JSON text, but not in UTF-8, so it would make titles,
 * content and exports text that other programs refuse.
 */

const REPLACEMENT_CHARACTER = '\ufffd';

const SURROGATE = /[\ud800-\udfff]/;
const LONE = String.raw`[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]`;
const LONE_SURROGATE = new RegExp(LONE);
const EVERY_LONE_SURROGATE = new RegExp(LONE, 'g');

function isWellFormedText(text: string): boolean {
  return !SURROGATE.test(text) || !LONE_SURROGATE.test(text);
}

/** The text with every lone surrogate replaced by U+FFFD; the same text when it has none. */
export function wellFormedText(text: string): string {
  return isWellFormedText(text) ? text : text.replace(EVERY_LONE_SURROGATE, REPLACEMENT_CHARACTER);
}

type Container = unknown[] | Record<string, unknown>;

function isContainer(value: unknown): value is Container {
  return typeof value === 'object' && value !== null;
}

// Member names are repaired by building the object's members again in their order; a name that
// becomes equal to a later one gives way to it, as a repeated name does in JSON.
function repairNames(object: Record<string, unknown>): void {
  const names = Object.keys(object);
  if (names.every(isWellFormedText)) return;
  const members = names.map((name) => [wellFormedText(name), object[name]] as const);
  for (const name of names) delete object[name];
  for (const [name, member] of members) object[name] = member;
}

/**
 * Makes every string of a JSON value just parsed well-formed, member names included, in place,
 * and answers the value. It walks without recursion, so a value nested however deeply is
 * repaired; only a value the caller owns may be given, since it is changed.
 */
export function makeStringsWellFormed<T>(value: T): T {
  if (typeof value === 'string') return wellFormedText(value) as T;
  const pending: unknown[] = [value];
  while (pending.length > 0) {
    const container = pending.pop();
    if (!isContainer(container)) continue;
    if (!Array.isArray(container)) repairNames(container);
    const slots = container as Record<string, unknown>;
    for (const slot of Object.keys(slots)) {
      const member = slots[slot];
      if (isContainer(member)) pending.push(member);
      else if (typeof member === 'string' && !isWellFormedText(member)) {
        slots[slot] = wellFormedText(member);
      }
    }
  }
  return value;
}

// Whether any string of a value, member names included, holds a lone surrogate.
function holdsLoneSurrogate(value: unknown): boolean {
  const pending: unknown[] = [value];
  while (pending.length > 0) {
    const item = pending.pop();
    if (typeof item === 'string') {
      if (!isWellFormedText(item)) return true;
    } else if (isContainer(item)) {
      const isList = Array.isArray(item);
      for (const [name, member] of Object.entries(item)) {
        if (!isList && !isWellFormedText(name)) return true;
        pending.push(member);
      }
    }
  }
  return false;
}

/**
 * A value with every string well-formed, member names included: the value itself when it has
 * nothing to repair, else a repaired copy, so a value others hold is never changed.
 */
export function wellFormedCopy<T>(value: T): T {
  return holdsLoneSurrogate(value) ? makeStringsWellFormed(structuredClone(value)) : value;
}
