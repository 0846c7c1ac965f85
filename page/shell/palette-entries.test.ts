// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { commands as texts } from '../locales/en/commands';
import { commands as uzbekTexts } from '../locales/uz/commands';
import { filterEntries, moveActive } from './palette-list';
import { offeredEntries, paletteEntries, type PaletteActions } from './palette-entries';
import type { Route } from './route';

function fakeActions(): PaletteActions {
  return {
    newSession: vi.fn(),
    assess: vi.fn(),
    toggleTimer: vi.fn(),
    saveAs: vi.fn(),
    exportDocument: vi.fn(),
    openFile: vi.fn(),
    toggleTheme: vi.fn(),
    goTo: vi.fn(),
  };
}

function offeredOn(route: Route, actions = fakeActions()) {
  return offeredEntries(paletteEntries(route, texts, actions));
}

const ids = (entries: { id: string }[]) => entries.map((entry) => entry.id);

describe('the palette entries', () => {
  it.each([
    [
      'home',
      { screen: 'home' },
      ['new', 'open', 'theme', 'drafts', 'home', 'mistakes', 'settings'],
    ],
    [
      'the editor',
      { screen: 'editor', docId: 'd1' },
      [
        'new',
        'assess',
        'timer',
        'save-as',
        'export',
        'open',
        'theme',
        'drafts',
        'home',
        'mistakes',
        'settings',
      ],
    ],
    [
      'the report',
      { screen: 'report', docId: 'd1', assessmentId: 'a1' },
      [
        'new',
        'assess',
        'save-as',
        'export',
        'open',
        'theme',
        'drafts',
        'home',
        'mistakes',
        'settings',
      ],
    ],
    [
      'a drafts list that carries a stray document id',
      { screen: 'drafts', docId: 'd1' },
      ['new', 'open', 'theme', 'drafts', 'home', 'mistakes', 'settings'],
    ],
  ])('on %s offers the entries in order', (_case, route, expected) => {
    expect(ids(offeredOn(route))).toEqual(expected);
  });

  it('labels the entries in the current language and hints at their shortcuts', () => {
    const entries = offeredOn({ screen: 'editor', docId: 'd1' });
    expect(entries.map((entry) => [entry.label, entry.kbd])).toEqual([
      ['New session', 'Ctrl N'],
      ['Assess this draft', 'Ctrl Enter'],
      ['Start or pause the timer', undefined],
      ['Save as .writer', 'Ctrl Shift S'],
      ['Export…', undefined],
      ['Open .writer file', undefined],
      ['Switch light / dark', undefined],
      ['Go to drafts', undefined],
      ['Go home', undefined],
      ['Go to my mistakes', undefined],
      ['Open settings', undefined],
    ]);
  });

  it.each([
    ['assess', 'assess', ['d7']],
    ['save-as', 'saveAs', ['d7']],
    ['export', 'exportDocument', ['d7']],
    ['drafts', 'goTo', ['drafts']],
    ['home', 'goTo', ['home']],
    ['mistakes', 'goTo', ['mistakes']],
    ['settings', 'goTo', ['settings']],
  ] as const)('runs %s on the open document or screen', (id, action, args) => {
    const actions = fakeActions();
    const entries = offeredOn({ screen: 'editor', docId: 'd7' }, actions);
    entries.find((entry) => entry.id === id)?.run();
    expect(actions[action]).toHaveBeenCalledExactlyOnceWith(...args);
  });
});

describe('filtering the palette', () => {
  const homeEntries = offeredOn({ screen: 'home' });

  it.each([
    ['go', ['Go to drafts', 'Go home', 'Go to my mistakes']],
    ['  GO ', ['Go to drafts', 'Go home', 'Go to my mistakes']],
    ['', homeEntries.map((entry) => entry.label)],
    ['   ', homeEntries.map((entry) => entry.label)],
    ['.writer', ['Open .writer file']],
    ['zzz', []],
  ])('with the query %j keeps %j in order', (query, labels) => {
    expect(filterEntries(homeEntries, query).map((entry) => entry.label)).toEqual(labels);
  });
});

describe('filtering the Uzbek palette', () => {
  const editorEntries = offeredEntries(
    paletteEntries({ screen: 'editor', docId: 'd1' }, uzbekTexts, fakeActions()),
  );

  // However the apostrophe of o‘ and g‘ is typed, the query finds the label spelt with ‘.
  it.each([
    ["o'tish", ['Qoralamalarga o‘tish', 'Bosh sahifaga o‘tish', 'Mening xatolarimga o‘tish']],
    ['O‘TISH', ['Qoralamalarga o‘tish', 'Bosh sahifaga o‘tish', 'Mening xatolarimga o‘tish']],
    ['o`tish', ['Qoralamalarga o‘tish', 'Bosh sahifaga o‘tish', 'Mening xatolarimga o‘tish']],
    ['o\u02bbtish', ['Qoralamalarga o‘tish', 'Bosh sahifaga o‘tish', 'Mening xatolarimga o‘tish']],
    ['to’xtatib', ['Taymerni boshlash yoki to‘xtatib turish']],
    ['qorong\u02bci', ['Yorug‘ / qorong‘i mavzu']],
    ['yorug', ['Yorug‘ / qorong‘i mavzu']],
    ['otish', []],
  ])('with the query %j keeps %j', (query, labels) => {
    expect(filterEntries(editorEntries, query).map((entry) => entry.label)).toEqual(labels);
  });
});

describe('the active entry', () => {
  it.each([
    ['up on the first entry keeps it', 0, -1, 2, 0],
    ['down moves one down', 0, 1, 2, 1],
    ['down on the last entry keeps it', 1, 1, 2, 1],
    ['up moves one up', 1, -1, 2, 0],
    ['an empty list stays at the start', 0, 1, 0, 0],
  ])('%s', (_case, active, step, count, expected) => {
    expect(moveActive(active, step, count)).toBe(expected);
  });
});
