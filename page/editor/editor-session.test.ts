import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { countDocumentWords } from '../documents/count-words';
import type { LibraryDocument } from '../documents/document-record';
import { getDocument, updateDocument } from '../documents/library-operations';
import { libraryState } from '../documents/library-stores';
import { emptyLibrary } from '../documents/library-text';
import { testDocument } from '../documents/test-documents';
import { setLanguage } from '../i18n/set-language';
import { toasts } from '../ui/toast-store';
import { editorCounts } from './editor-counts';
import { EditorSession, FLUSH_DELAY_MS } from './editor-session';
import { pauseTimer } from './timer';
import { timerClock } from './timer-clock';
import { timerState } from './timer-state';

let surface: HTMLElement;
let session: EditorSession;

function open(fields: Partial<LibraryDocument> = {}): void {
  libraryState.set({ ...emptyLibrary, documents: [testDocument(fields)] });
  session = new EditorSession('doc-1');
  session.open(surface);
}

function caretIn(node: Node, offset = 0): void {
  const range = document.createRange();
  range.setStart(node, offset);
  window.getSelection()!.removeAllRanges();
  window.getSelection()!.addRange(range);
}

// Types into a text node as the surface would, then runs the edit steps.
function type(node: Text, text: string): void {
  node.data += text;
  caretIn(node, node.data.length);
  session.edit('insertText');
}

const stored = () => getDocument('doc-1')!;
const toastTexts = () => toasts.get().map((toast) => toast.message);

beforeAll(() => setLanguage('en'));

beforeEach(() => {
  vi.useFakeTimers();
  surface = document.createElement('div');
  surface.contentEditable = 'true';
  document.body.append(surface);
  toasts.set([]);
});

afterEach(() => {
  session.leave();
  pauseTimer();
  surface.remove();
  vi.useRealTimers();
  libraryState.set(emptyLibrary);
});

describe('opening a document', () => {
  it('shows an empty document as one empty paragraph', () => {
    open({ content: '', words: 0 });
    expect(surface.innerHTML).toBe('<p><br></p>');
    expect(editorCounts.get()).toMatchObject({ words: 0, blocks: [{ empty: true }] });
  });

  it('marks empty structure paragraphs and forgets an old active mark', () => {
    open({
      content:
        '<p data-label="Intro" data-hint="Say it" class="is-active">Hi</p><p data-hint="More"><br></p>',
    });
    expect(surface.innerHTML).toBe(
      '<p data-label="Intro" data-hint="Say it">Hi</p><p data-hint="More" data-empty=""><br></p>',
    );
  });

  it('counts words, visible characters and blocks, a list item’s paragraph once', () => {
    open({ content: '<h2>A title</h2><ul><li><p>one two</p></li></ul><p>\u00a0</p>' });
    expect(editorCounts.get()).toEqual({
      words: 4,
      characters: 12,
      blocks: [
        { label: 'A title', words: 2, hinted: false, empty: false },
        { label: 'one two', words: 2, hinted: false, empty: false },
        { label: '', words: 0, hinted: false, empty: true },
      ],
      active: 0,
    });
  });
});

describe('the live count', () => {
  // Each markup with the words its stored text has; the live count, the stored count and the
  // activity must all agree with it, after a keystroke as on opening.
  it.each([
    ['a line break inside a paragraph', '<p>para<br>Third</p>', 2],
    ['pasted single line feeds', '<p>One<br>two<br>three</p><p>four</p>', 4],
    ['a quotation of two paragraphs', '<blockquote><p>a b</p><p>c</p></blockquote>', 3],
    ['a nested list', '<ul><li>one<ul><li>two three</li></ul></li><li>four</li></ul>', 4],
    ['a list item holding paragraphs', '<ol><li><p>one</p><p>two</p></li></ol>', 2],
    ['text outside every block', 'lone words<p>inside</p>tail', 4],
    ['markup between blocks', '<p>a</p>\n<p>b</p> <div>c</div>', 3],
    ['a word split by inline markup', '<p>wo<b>rd</b> <i>x</i>y</p>', 2],
    ['a heading and a quotation', '<h2>Title</h2><blockquote>said it</blockquote>', 3],
    ['no-break spaces', '<p>one&nbsp;two\u00a0three</p>', 3],
  ])('counts %s as stored', (_case, content, words) => {
    open({ content, words: 0 });
    expect(editorCounts.get().words).toBe(words);
    const text = document.createTreeWalker(surface, NodeFilter.SHOW_TEXT).nextNode() as Text;
    type(text, ' more');
    vi.advanceTimersByTime(FLUSH_DELAY_MS);
    expect(editorCounts.get().words).toBe(words + 1);
    expect(stored().words).toBe(countDocumentWords(stored().content));
    expect(stored().words).toBe(words + 1);
    expect(Object.values(libraryState.get().activity)).toEqual([words + 1]);
  });

  it('counts pasted lines as the stored text does', () => {
    open({ content: '<p>Start</p>', words: 1 });
    caretIn(surface.querySelector('p')!.firstChild!, 5);
    session.paste(' one\ntwo');
    session.paste('\n\nthree\nfour\n\nfive');
    vi.advanceTimersByTime(FLUSH_DELAY_MS);
    expect(editorCounts.get().words).toBe(6);
    expect(stored().words).toBe(6);
    expect(countDocumentWords(stored().content)).toBe(6);
  });

  it('counts characters of the whole text once, in a quotation’s paragraphs too', () => {
    open({ content: '<blockquote><p>ab c</p><p>d</p></blockquote>x<p>y<br>z</p>' });
    expect(editorCounts.get().characters).toBe(7);
    expect(editorCounts.get().blocks.map((block) => block.words)).toEqual([3, 2, 1, 2]);
  });
});

describe('the focus on opening', () => {
  it.each([
    [
      'an empty document, with the caret in its first paragraph',
      '',
      0,
      '<p class="is-active"><br></p>',
    ],
    ['a document with words, leaving the caret to the web view', '<p>One</p>', 1, '<p>One</p>'],
  ])('goes to the text of %s', (_case, content, words, markup) => {
    // The test document does not count an editable element as focusable; the web view does.
    surface.tabIndex = -1;
    open({ content, words });
    vi.advanceTimersByTime(20);
    expect(document.activeElement).toBe(surface);
    expect(surface.innerHTML).toBe(markup);
  });

  it('stays in a dialog that opened with the editor', () => {
    const dialog = document.createElement('div');
    dialog.setAttribute('role', 'dialog');
    dialog.innerHTML = '<button>Assess</button>';
    document.body.append(dialog);
    dialog.querySelector('button')!.focus();
    surface.tabIndex = -1;
    open({ content: '<p>One</p>', words: 1 });
    vi.advanceTimersByTime(20);
    expect(document.activeElement?.textContent).toBe('Assess');
    dialog.remove();
  });
});

describe('editing', () => {
  it('writes the text into the library 400 ms after the last keystroke, once', () => {
    open({ content: '<p>One</p>', words: 1 });
    const text = surface.querySelector('p')!.firstChild as Text;
    const writes = vi.fn();
    const stop = libraryState.subscribe(writes);
    type(text, ' two');
    vi.advanceTimersByTime(FLUSH_DELAY_MS - 50);
    type(text, ' three');
    vi.advanceTimersByTime(FLUSH_DELAY_MS - 50);
    expect(writes).not.toHaveBeenCalled();
    vi.advanceTimersByTime(50);
    stop();
    expect(writes).toHaveBeenCalledTimes(1);
    expect(stored()).toMatchObject({ content: '<p>One two three</p>', words: 3 });
  });

  it('writes at once on flush with the count of the latest keystroke, and not again', () => {
    open({ content: '<p>One</p>', words: 1 });
    type(surface.querySelector('p')!.firstChild as Text, ' two');
    session.flush();
    expect(stored()).toMatchObject({ content: '<p>One two</p>', words: 2 });
    updateDocument('doc-1', { content: '<p>changed elsewhere</p>' });
    session.flush();
    vi.advanceTimersByTime(FLUSH_DELAY_MS);
    expect(stored().content).toBe('<p>changed elsewhere</p>');
  });

  it('shows content changed outside the editor, and writes later keystrokes on top of it', () => {
    open({ content: '<p>One</p>', words: 1 });
    type(surface.querySelector('p')!.firstChild as Text, ' two');
    session.flush();
    session.followDocument(stored().content);
    expect(surface.innerHTML).toBe('<p>One two</p>');
    updateDocument('doc-1', { content: '<p>From the file</p>' });
    session.followDocument(stored().content);
    expect(surface.innerHTML).toBe('<p>From the file</p>');
    expect(editorCounts.get().words).toBe(3);
    type(surface.querySelector('p')!.firstChild as Text, ' again');
    session.flush();
    expect(stored().content).toBe('<p>From the file again</p>');
  });

  it('writes pending text when the document is left', () => {
    open({ content: '<p>One</p>', words: 1 });
    type(surface.querySelector('p')!.firstChild as Text, ' more');
    session.leave();
    expect(stored().content).toBe('<p>One more</p>');
  });

  it('gives a paragraph back to an emptied surface, keeping text typed into it', () => {
    open({ content: '<p>x</p>' });
    surface.innerHTML = '';
    session.edit('deleteContentBackward');
    expect(surface.innerHTML).toBe('<p><br></p>');
    surface.innerHTML = 'typed';
    session.edit('insertText');
    expect(surface.innerHTML).toBe('<p>typed</p>');
  });

  it('shows a structure paragraph’s hint again when its text is deleted', () => {
    open({ content: '<p data-hint="Say it">Hello</p>' });
    const paragraph = surface.querySelector('p')!;
    paragraph.innerHTML = '<br>';
    caretIn(paragraph);
    session.edit('deleteContentBackward');
    expect(paragraph.hasAttribute('data-empty')).toBe(true);
    paragraph.textContent = 'a';
    caretIn(paragraph.firstChild!, 1);
    session.edit('insertText');
    expect(paragraph.hasAttribute('data-empty')).toBe(false);
  });

  it('drops the copied guidance of a paragraph split by Enter', () => {
    open({
      content: '<p data-label="Intro" data-hint="Open">Text</p><p data-hint="Next"><br></p>',
    });
    const split = surface.querySelector('p')!.cloneNode() as HTMLElement;
    split.innerHTML = '<br>';
    surface.querySelector('p')!.after(split);
    caretIn(split);
    session.edit('insertParagraph');
    expect(surface.innerHTML).toBe(
      '<p data-label="Intro" data-hint="Open">Text</p><p><br></p><p data-hint="Next" data-empty=""><br></p>',
    );
  });
});

describe('the word target', () => {
  function typeTo(words: number): void {
    const text = surface.querySelector('p')!.firstChild as Text;
    text.data = Array.from({ length: words }, () => 'w').join(' ');
    caretIn(text);
    session.edit('insertText');
    vi.advanceTimersByTime(FLUSH_DELAY_MS);
  }

  it('is celebrated once per opening, even when the count drops and rises again', () => {
    open({ content: '<p>w</p>', words: 1, target: 3 });
    typeTo(3);
    typeTo(2);
    typeTo(4);
    expect(toastTexts()).toEqual(['Word target reached — nice.']);
  });

  it('is not celebrated when the document already met it', () => {
    open({ content: '<p>w w w</p>', words: 3, target: 3 });
    typeTo(5);
    expect(toastTexts()).toEqual([]);
  });
});

describe('the writing timer', () => {
  it('stores the running clock’s time with the text whenever the text is written', () => {
    vi.spyOn(timerClock, 'now').mockImplementation(() => Date.now());
    open({ content: '<p>One</p>', timerMinutes: 20, timeSpent: 0 });
    type(surface.querySelector('p')!.firstChild as Text, ' two');
    expect(timerState.get().running).toBe(true);
    // The pause after the keystroke writes the text with the time so far, in one change.
    const writes = vi.fn();
    const stop = libraryState.subscribe(writes);
    vi.advanceTimersByTime(FLUSH_DELAY_MS);
    expect(writes).toHaveBeenCalledTimes(1);
    stop();
    const { updatedAt } = stored();
    vi.advanceTimersByTime(12_000 - FLUSH_DELAY_MS);
    // As the window's close request, or the page being hidden, asks of the editor; the time
    // alone is no edit.
    session.flush();
    expect(stored()).toMatchObject({ content: '<p>One two</p>', timeSpent: 12, updatedAt });
    expect(timerState.get().running).toBe(true);
    vi.advanceTimersByTime(2_300);
    session.flushAndSave();
    expect(stored().timeSpent).toBe(14);
  });

  it.each([
    ['starts with the first key of a timed document with no time spent', 40, 0, true],
    ['stays stopped once time was spent', 40, 30, false],
    ['stays stopped without a limit', 0, 0, false],
  ])('%s', (_case, timerMinutes, timeSpent, running) => {
    open({ content: '<p>One</p>', timerMinutes, timeSpent });
    type(surface.querySelector('p')!.firstChild as Text, ' two');
    expect(timerState.get().running).toBe(running);
  });
});

describe('the active paragraph', () => {
  it('follows the caret and takes the mark off a copied one', () => {
    open({ content: '<p>One</p><p class="x">Two</p>' });
    const [first, second] = surface.querySelectorAll('p');
    caretIn(first.firstChild!);
    session.followSelection();
    second.classList.add('is-active');
    caretIn(second.firstChild!);
    session.followSelection();
    expect(surface.innerHTML).toBe('<p>One</p><p class="x is-active">Two</p>');
    expect(editorCounts.get().active).toBe(1);
  });
});

describe('pasting and Tab', () => {
  it('pastes paragraphs and single lines at the caret as text', () => {
    open({ content: '<p>Start </p>' });
    caretIn(surface.querySelector('p')!.firstChild!, 6);
    session.paste('One\nTwo');
    expect(surface.querySelector('p')!.textContent).toBe('Start One Two');
    session.paste('a <b>\n\nc\nd');
    expect(surface.innerHTML).toContain('<p>a &lt;b&gt;</p><p>c<br>d</p>');
  });

  it('pastes at the end of the text when the selection lies outside the surface', () => {
    open({ content: '<p>Start</p>' });
    const outside = document.createElement('p');
    outside.textContent = 'elsewhere';
    document.body.append(outside);
    caretIn(outside.firstChild!, 4);
    session.paste('more');
    outside.remove();
    expect([surface.textContent, outside.textContent]).toEqual(['Startmore', 'elsewhere']);
  });

  it('writes an em space for Tab', () => {
    open({ content: '<p>a</p>' });
    caretIn(surface.querySelector('p')!.firstChild!, 1);
    session.insertTab();
    expect(surface.textContent).toBe('a\u2003');
  });
});
