const ALPHABET = '0123456789abcdefghijklmnopqrstuvwxyz';

/** A new document id: "draft-", the time in base 36, "-" and five random letters or digits. */
export function newDraftId(now: number = Date.now()): string {
  const bytes = crypto.getRandomValues(new Uint8Array(5));
  const tail = Array.from(bytes, (byte) => ALPHABET[byte % ALPHABET.length]).join('');
  return `draft-${now.toString(36)}-${tail}`;
}
