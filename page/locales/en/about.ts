import type { TextPair } from '../../i18n/catalog-types';

export const about = {
  title: 'About',
  headline: 'Practise calmly.',
  headlineEmphasis: 'Grow a band.',
  tagline:
    'A calm place to practise IELTS and CEFR writing — and to learn what your next band needs.',
  version: 'Version {version}',
  whatTitle: 'What’s inside',
  what: [
    'Timed sessions for IELTS Academic, IELTS General Training and Uzbekistan’s CEFR multilevel test',
    'Ready structures and sample questions for every format',
    'Outline, notes, word target and focus mode',
    'AI assessment from your centre: band scores, corrections, rewrites and next steps',
    'PDF reports, .writer files and plain-text exports',
  ],
  privacyTitle: 'Your writing is yours',
  privacy:
    'Drafts are saved only on this computer. An essay leaves it only when you press Assess, and then only to your own centre’s Inkharbor server.',
  shortcutsTitle: 'Keyboard shortcuts',
  shortcuts: [
    ['Ctrl N', 'New session'],
    ['Ctrl S', 'Save now'],
    ['Ctrl Shift S', 'Save as .writer'],
    ['Ctrl K', 'Commands'],
    ['Ctrl Enter', 'Assess'],
    ['Ctrl Shift F', 'Focus mode'],
    ['Ctrl B / I / U', 'Bold, italic, underline'],
    ['Tab', 'A wide space in the text'],
    ['Esc Tab', 'Leave the text for the side panel (Shift Tab: the toolbar)'],
    ['Esc', 'Close a dialog, leave focus mode'],
  ] satisfies TextPair[],
  creditsTitle: 'Made with',
  credits:
    'Set in Fraunces, Figtree, Literata and Onest, with PT Serif for the rarer Cyrillic letters in PDFs, all under the SIL Open Font License. Built with GTK, WebKitGTK, Preact, Vite, Brotli and JSON for Modern C++.',
  website: 'Visit the Inkharbor website',
};
