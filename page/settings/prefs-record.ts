import { isLanguageCode, type LanguageCode } from '../i18n/languages';

export type ThemeChoice = 'system' | 'light' | 'dark';
export type Theme = 'light' | 'dark';
export type PageFont = 'serif' | 'book' | 'sans';
export type FeedbackLanguage = 'auto' | LanguageCode;
export type AssessmentMode = 'full' | 'quick';

/** The exam the writer prepares for, as stored; its reader checks every field. */
export interface StoredExamPlan {
  exam: string;
  /** A day key such as "2027-05-20", or empty. */
  date: string;
  /** A band (IELTS) or a level (CEFR), or null. */
  target: number | string | null;
}

/**
 * The user's preferences. A stored record may carry fields this version does not know (written by
 * a newer version); they stay in the object and are written back unchanged.
 */
export interface Prefs {
  lang: LanguageCode;
  theme: ThemeChoice;
  font: PageFont;
  fontSize: number;
  spellcheck: boolean;
  feedbackLanguage: FeedbackLanguage;
  defaultMode: AssessmentMode;
  reducedMotion: boolean;
  leftRail: boolean;
  rightRail: boolean;
  /** The centre address as the user typed it; empty means none. */
  centreAddress: string;
  /** Keys of the mistake patterns the writer marked as learned; absent until the first. */
  learnedPatterns?: string[];
  /** The exam the writer prepares for; absent or null when none was chosen. */
  examPlan?: StoredExamPlan | null;
}

export const PREFS_KEY = 'writer.prefs.v2';

export const MIN_FONT_SIZE = 15;
export const MAX_FONT_SIZE = 24;

export const defaultPrefs: Readonly<Prefs> = Object.freeze({
  lang: 'uz',
  theme: 'system',
  font: 'serif',
  fontSize: 19,
  spellcheck: true,
  feedbackLanguage: 'auto',
  defaultMode: 'full',
  reducedMotion: false,
  leftRail: true,
  rightRail: true,
  centreAddress: '',
});

const themeChoices: readonly unknown[] = ['system', 'light', 'dark'];
const pageFonts: readonly unknown[] = ['serif', 'book', 'sans'];

function correctFontSize(value: unknown): number {
  const size = Number(value);
  if (size === 0 || Number.isNaN(size)) return defaultPrefs.fontSize;
  return Math.min(MAX_FONT_SIZE, Math.max(MIN_FONT_SIZE, size));
}

function isPlainRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * Lays a stored record over the defaults and corrects the four fields whose wrong values would
 * break the interface (language, theme, page font, text size). The other fields are taken as
 * stored, and fields this version does not know are kept.
 */
export function correctPrefs(stored: unknown): Prefs {
  const merged: Record<string, unknown> = {
    ...defaultPrefs,
    ...(isPlainRecord(stored) ? stored : {}),
  };
  return {
    ...merged,
    lang: isLanguageCode(merged.lang) ? merged.lang : defaultPrefs.lang,
    theme: themeChoices.includes(merged.theme) ? merged.theme : defaultPrefs.theme,
    font: pageFonts.includes(merged.font) ? merged.font : defaultPrefs.font,
    fontSize: correctFontSize(merged.fontSize),
  } as Prefs;
}

/** The stored preferences, or the defaults when nothing is stored or it cannot be read. */
export function loadPrefs(storage: Pick<Storage, 'getItem'> | null): Prefs {
  try {
    const text = storage?.getItem(PREFS_KEY) ?? null;
    return correctPrefs(text === null ? {} : JSON.parse(text));
  } catch {
    return { ...defaultPrefs };
  }
}
