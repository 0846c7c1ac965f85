export type MessageValues = Readonly<Record<string, string | number>>;

const placeholder = /\{([A-Za-z0-9_]+)\}/g;

/**
 * Replaces every `{name}` whose name is among `values` by that value as text. A placeholder with
 * no value stays as written, braces included, so a forgotten value shows up on screen instead of
 * silently disappearing.
 */
export function interpolate(text: string, values: MessageValues = {}): string {
  return text.replace(placeholder, (whole, name: string) =>
    Object.hasOwn(values, name) ? String(values[name]) : whole,
  );
}
