import { pdfFontUrls, type PdfFontRole } from '../../assets/fonts/pdf-font-urls';
import { sfntFromWoff } from './woff-to-sfnt';

/** The bytes of a font file at an address, or null when it could not be had. */
export type FontFileReader = (url: string) => Promise<Uint8Array | null>;

export type FontFiles = Readonly<Record<PdfFontRole, Uint8Array>>;

export type FontFilesOutcome =
  { readonly ok: true; readonly files: FontFiles } | { readonly ok: false; readonly error: string };

/** Reads a font file from the page's own assets; any failure to fetch it answers null. */
export async function fetchFontFile(url: string): Promise<Uint8Array | null> {
  try {
    const answer = await fetch(url);
    if (!answer.ok) return null;
    return new Uint8Array(await answer.arrayBuffer());
  } catch {
    return null;
  }
}

async function readFontFile(read: FontFileReader, url: string): Promise<Uint8Array | null> {
  const bytes = await read(url);
  return bytes === null ? null : sfntFromWoff(bytes);
}

/**
 * The nine font files, read side by side and unpacked from WOFF. The first file that cannot be
 * read or unpacked names the failure by its address, so a broken build is easy to trace.
 */
export async function loadFontFiles(
  read: FontFileReader = fetchFontFile,
): Promise<FontFilesOutcome> {
  const roles = Object.keys(pdfFontUrls) as PdfFontRole[];
  const bytes = await Promise.all(roles.map((role) => readFontFile(read, pdfFontUrls[role])));
  const missing = roles.findIndex((_, index) => bytes[index] === null);
  if (missing !== -1) return { ok: false, error: `font ${pdfFontUrls[roles[missing]]}` };
  const files = Object.fromEntries(roles.map((role, index) => [role, bytes[index]]));
  return { ok: true, files: files as Record<PdfFontRole, Uint8Array> };
}
