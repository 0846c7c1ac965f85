import {
  pdfExtraFaces,
  pdfFontUrls,
  type CodeRange,
  type PdfExtraFace,
  type PdfFace,
  type PdfFontRole,
} from '../../assets/fonts/pdf-font-urls';
import { sfntFromWoff } from './woff-to-sfnt';

/** The bytes of a font file at an address, or null when it could not be had. */
export type FontFileReader = (url: string) => Promise<Uint8Array | null>;

/** The nine role fonts, always there, and the extra faces the text asked for. */
export type FontFiles = Readonly<
  Record<PdfFontRole, Uint8Array> & Partial<Record<PdfExtraFace, Uint8Array>>
>;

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

function inRanges(codePoint: number, ranges: readonly CodeRange[]): boolean {
  return ranges.some(([first, last]) => codePoint >= first && codePoint <= last);
}

/** The extra faces meant for some character of the text. */
export function extraFacesFor(text: string): PdfExtraFace[] {
  const wide = new Set<number>();
  for (const character of text) {
    const codePoint = character.codePointAt(0)!;
    if (codePoint > 0xff) wide.add(codePoint);
  }
  const faces = Object.keys(pdfExtraFaces) as PdfExtraFace[];
  return faces.filter((face) =>
    [...wide].some((codePoint) => inRanges(codePoint, pdfExtraFaces[face].ranges)),
  );
}

/**
 * The nine role fonts and the extra faces meant for characters of `text`, read side by side and
 * unpacked from WOFF. The first file that cannot be read or unpacked names the failure by its
 * address, so a broken build is easy to trace.
 */
export async function loadFontFiles(
  read: FontFileReader = fetchFontFile,
  text = '',
): Promise<FontFilesOutcome> {
  const wanted: Array<[PdfFace, string]> = [
    ...(Object.entries(pdfFontUrls) as Array<[PdfFontRole, string]>),
    ...extraFacesFor(text).map((face): [PdfFace, string] => [face, pdfExtraFaces[face].url]),
  ];
  const bytes = await Promise.all(wanted.map(([, url]) => readFontFile(read, url)));
  const missing = bytes.findIndex((file) => file === null);
  if (missing !== -1) return { ok: false, error: `font ${wanted[missing][1]}` };
  const files = Object.fromEntries(wanted.map(([face], index) => [face, bytes[index]]));
  return { ok: true, files: files as FontFiles };
}
