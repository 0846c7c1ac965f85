import type { ManuscriptRead } from './bridge-types';

const ACCEPTED = '.writer,application/json';

/**
 * Lets the user choose a manuscript with the browser's file chooser. Resolves with the file's
 * name and text, or with null when the chooser is cancelled.
 */
export function pickManuscriptInBrowser(): Promise<ManuscriptRead | null> {
  return new Promise((resolve, reject) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = ACCEPTED;
    input.addEventListener('cancel', () => resolve(null), { once: true });
    input.addEventListener(
      'change',
      () => {
        const file = input.files?.[0];
        if (!file) return resolve(null);
        file.text().then((text) => resolve({ path: file.name, text }), reject);
      },
      { once: true },
    );
    input.click();
  });
}
