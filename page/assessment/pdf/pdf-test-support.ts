import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { PDFDocument, PDFName } from 'pdf-lib';
import type { LibraryDocument } from '../../documents/document-record';
import { bindI18n, type I18n } from '../../i18n/bind-i18n';
import type { LanguageCode } from '../../i18n/languages';
import { catalog as english } from '../../locales/en/index';
import { catalog as russian } from '../../locales/ru/index';
import { catalog as uzbek } from '../../locales/uz/index';
import { buildPdf, type PdfOptions, type PdfOutcome, type PdfSources } from './build-pdf';
import { loadFontFiles } from './font-files';
import { buildPaperPdf } from './paper-pdf';
import type { FontFiles } from './font-files';

// The page's folder, from this file's own address (jsdom's URL class does not resolve file
// addresses, so the path is cut by hand).
const PAGE_ROOT = decodeURIComponent(import.meta.url.replace(/^file:\/\//, '')).replace(
  /assessment\/pdf\/[^/]+$/,
  '',
);

/** Reads a font the way the page fetches it, from the package files the build copies. */
export async function readFontFromDisk(url: string): Promise<Uint8Array | null> {
  const path = PAGE_ROOT + url.replace(/^\//, '');
  // Copied into the test's own Uint8Array: under jsdom, Node's buffers come from another realm
  // and fail the PDF writer's type checks.
  return existsSync(path) ? new Uint8Array(readFileSync(path)) : null;
}

/** A text with a character in each extra face's ranges, so that every face is loaded. */
export const EVERY_FACE = '\u0101\u0460';

/** The role fonts from disk, with the extra faces that characters of `text` ask for. */
export async function diskFontFiles(text = ''): Promise<FontFiles> {
  const outcome = await loadFontFiles(readFontFromDisk, text);
  if (!outcome.ok) throw new Error(outcome.error);
  return outcome.files;
}

const catalogs = { en: english, ru: russian, uz: uzbek } as const;

export function testI18n(lang: LanguageCode = 'en'): I18n {
  return bindI18n({ lang, m: catalogs[lang] });
}

const written: string[] = [];

/** Removes the folders of every PDF written so far; for afterAll. */
export function removeTestPdfs(): void {
  for (const folder of written.splice(0)) rmSync(folder, { recursive: true, force: true });
}

/** Builds a PDF with fonts from disk and writes it to a new temporary file; answers its path. */
export async function writeTestPdf(
  document: LibraryDocument,
  options: PdfOptions,
  sources: PdfSources = {},
): Promise<string> {
  const outcome = await buildPdf(document, options, {
    readFont: readFontFromDisk,
    i18n: testI18n(),
    ...sources,
  });
  return writtenPdf(outcome);
}

/** The same for the PDF of a whole paper. */
export async function writeTestPaperPdf(documents: readonly LibraryDocument[]): Promise<string> {
  return writtenPdf(
    await buildPaperPdf(documents, { readFont: readFontFromDisk, i18n: testI18n() }),
  );
}

function writtenPdf(outcome: PdfOutcome): string {
  if (!outcome.ok) throw new Error(outcome.error);
  const folder = mkdtempSync(`${tmpdir()}/ihw-pdf-`);
  written.push(folder);
  const path = `${folder}/out.pdf`;
  writeFileSync(path, outcome.bytes);
  return path;
}

/** The text of a PDF as pdftotext reads it, pages laid out as printed. */
export function pdfText(path: string, ...args: string[]): string {
  return execFileSync('pdftotext', [...args, '-layout', path, '-'], { encoding: 'utf8' });
}

export interface ListedFont {
  readonly name: string;
  readonly embedded: boolean;
  readonly subset: boolean;
}

/** The fonts pdffonts lists for a PDF (or for one page of it). */
export function pdfFonts(path: string, ...args: string[]): ListedFont[] {
  const rows = execFileSync('pdffonts', [...args, path], { encoding: 'utf8' })
    .split('\n')
    .slice(2);
  return rows
    .filter((row) => row.trim() !== '')
    .map((row) => {
      const columns = row.trim().split(/\s+/);
      // name, type words…, encoding, emb, sub, uni, object, generation
      const [emb, sub] = columns.slice(-5, -3);
      return { name: columns[0], embedded: emb === 'yes', subset: sub === 'yes' };
    });
}

export function pdfInfo(path: string): Record<string, string> {
  const lines = execFileSync('pdfinfo', [path], { encoding: 'utf8' }).split('\n');
  return Object.fromEntries(
    lines
      .filter((line) => line.includes(':'))
      .map((line) => {
        const at = line.indexOf(':');
        return [line.slice(0, at).trim(), line.slice(at + 1).trim()];
      }),
  );
}

export interface PlacedWord {
  readonly page: number;
  readonly text: string;
  /** The lower edge of the word's box, in points from the top of the page. */
  readonly bottom: number;
}

/** Every word of a PDF with its page and where its box ends, as pdftotext -bbox reports them. */
export function pdfWords(path: string): PlacedWord[] {
  const html = execFileSync('pdftotext', ['-bbox', path, '-'], { encoding: 'utf8' });
  const words: PlacedWord[] = [];
  let page = 0;
  for (const line of html.split('\n')) {
    if (line.includes('<page ')) page += 1;
    const match = /<word [^>]*yMax="([\d.]+)"[^>]*>([^<]*)<\/word>/.exec(line);
    if (match) words.push({ page, text: match[2], bottom: Number(match[1]) });
  }
  return words;
}

/** The language a PDF declares for its text (the catalog's /Lang), as pdfinfo does not show it. */
export async function pdfLanguage(path: string): Promise<string> {
  const pdf = await PDFDocument.load(new Uint8Array(readFileSync(path)), { updateMetadata: false });
  return String(pdf.catalog.get(PDFName.of('Lang')));
}
