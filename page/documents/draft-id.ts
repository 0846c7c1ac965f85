const ALPHABET = '0123456789abcdefghijklmnopqrstuvwxyz';

function newId(prefix: string, now: number): string {
  const bytes = crypto.getRandomValues(new Uint8Array(5));
  const tail = Array.from(bytes, (byte) => ALPHABET[byte % ALPHABET.length]).join('');
  return `${prefix}-${now.toString(36)}-${tail}`;
}

/** A new document id: "draft-", the time in base 36, "-" and five random letters or digits. */
export function newDraftId(now: number = Date.now()): string {
  return newId('draft', now);
}

/** A new paper id, made the same way after "paper-". */
export function newPaperId(now: number = Date.now()): string {
  return newId('paper', now);
}
