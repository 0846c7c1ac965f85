import type { Catalog } from '../i18n/catalog-types';
import { openDocumentId, type Route, type ScreenName } from './route';

export interface PaletteEntry {
  readonly id: string;
  /** An icon name of the page's icon set. */
  readonly icon: string;
  readonly label: string;
  /** The key hint shown at the right, when the command has a shortcut. */
  readonly kbd?: string;
  readonly run: () => void;
  /** An entry whose `when` is false is not offered. */
  readonly when?: boolean;
}

/** What the palette's commands do; the shell wires them to the stores and the features. */
export interface PaletteActions {
  newSession(): void;
  assess(docId: string): void;
  toggleTimer(): void;
  saveAs(docId: string): void;
  exportDocument(docId: string): void;
  openFile(): void;
  toggleTheme(): void;
  goTo(screen: ScreenName): void;
}

/** Every palette entry in its fixed order, each with the condition under which it is offered. */
export function paletteEntries(
  current: Route,
  texts: Catalog['commands'],
  actions: PaletteActions,
): PaletteEntry[] {
  const docId = openDocumentId(current);
  const hasDocument = docId !== null;
  const withDocument = (action: (id: string) => void) => () => {
    if (docId !== null) action(docId);
  };
  return [
    { id: 'new', icon: 'plus', label: texts.newSession, kbd: 'Ctrl N', run: actions.newSession },
    {
      id: 'assess',
      icon: 'sparkle',
      label: texts.assess,
      kbd: 'Ctrl Enter',
      when: hasDocument,
      run: withDocument(actions.assess),
    },
    {
      id: 'timer',
      icon: 'clock',
      label: texts.timer,
      when: current.screen === 'editor',
      run: actions.toggleTimer,
    },
    {
      id: 'save-as',
      icon: 'save',
      label: texts.saveAs,
      kbd: 'Ctrl Shift S',
      when: hasDocument,
      run: withDocument(actions.saveAs),
    },
    {
      id: 'export',
      icon: 'share',
      label: texts.export,
      when: hasDocument,
      run: withDocument(actions.exportDocument),
    },
    { id: 'open', icon: 'folder', label: texts.openFile, run: actions.openFile },
    { id: 'theme', icon: 'moon', label: texts.theme, run: actions.toggleTheme },
    { id: 'drafts', icon: 'drafts', label: texts.drafts, run: () => actions.goTo('drafts') },
    { id: 'home', icon: 'home', label: texts.home, run: () => actions.goTo('home') },
    {
      id: 'mistakes',
      icon: 'bookOpen',
      label: texts.mistakes,
      run: () => actions.goTo('mistakes'),
    },
    {
      id: 'settings',
      icon: 'settings',
      label: texts.settings,
      run: () => actions.goTo('settings'),
    },
  ];
}

/** The entries the palette offers: those without a false condition. */
export function offeredEntries(entries: readonly PaletteEntry[]): PaletteEntry[] {
  return entries.filter((entry) => entry.when !== false);
}
