/**
 * Text that enters the library is made well-formed Unicode: a lone surrogate (half of a
 * character outside the Basic Multilingual Plane, as left by cutting an emoji in two, or written
 * as an escape by another program) becomes the replacement character U+FFFD. Such a half is
 * valid in a JavaScript string and in JSON text, but not in UTF-8, so it would make titles,
 * content and exports text that other programs refuse.
 */

const REPLACEMENT_CHARACTER = '\ufffd';

const SURROGATE = /[\ud800-\udfff]/;

/**
 * Where the first lone surrogate at or after `from` stands, or -1. A loop over the character
 * codes: a pattern that looks around a character costs the web view's engine a hundred times
 * more than a plain one, and this may run over a whole library.
 */
function loneSurrogateAt(text: string, from: number): number {
  const length = text.length;
  for (let index = from; index < length; index += 1) {
    const code = text.charCodeAt(index);
    if (code < 0xd800 || code > 0xdfff) continue;
    const next = index + 1 < length ? text.charCodeAt(index + 1) : 0;
    if (code > 0xdbff || next < 0xdc00 || next > 0xdfff) return index;
    index += 1;
  }
  return -1;
}

// Most text holds no surrogate at all, which a plain pattern finds fastest.
function isWellFormedText(text: string): boolean {
  return !SURROGATE.test(text) || loneSurrogateAt(text, 0) === -1;
}

/** The text with every lone surrogate replaced by U+FFFD; the same text when it has none. */
export function wellFormedText(text: string): string {
  if (!SURROGATE.test(text)) return text;
  let at = loneSurrogateAt(text, 0);
  if (at === -1) return text;
  const pieces: string[] = [];
  let start = 0;
  while (at !== -1) {
    pieces.push(text.slice(start, at), REPLACEMENT_CHARACTER);
    start = at + 1;
    at = loneSurrogateAt(text, start);
  }
  pieces.push(text.slice(start));
  return pieces.join('');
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

// In JSON text a lone surrogate is either itself or written as an escape. Text with neither an
// escape of that range nor any surrogate, which is nearly every text, needs no walk once parsed.
const MAY_HOLD_LONE_SURROGATE = /\\u[dD][89a-fA-F]|[\ud800-\udfff]/;

/**
 * Parses JSON text as JSON.parse does, throwing as it does, with every string of the value
 * made well-formed: the text is searched once, and the value is walked only when the text may
 * hold half of a character.
 */
export function parseWellFormedJson(text: string): unknown {
  const value: unknown = JSON.parse(text);
  return MAY_HOLD_LONE_SURROGATE.test(text) ? makeStringsWellFormed(value) : value;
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
