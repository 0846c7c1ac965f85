// What the editor's window tests and the closing tests share: a draft and a library file to
// start from, opening a draft, putting the caret at the end and typing as a keyboard would.
import { execFileSync } from 'node:child_process';
import { run } from './page.mjs';
import { visibleWindows } from './screen.mjs';

// Presses keys on the window through the X server, as a keyboard would: the web view's own key
// bindings, such as Ctrl+Z for undo, answer only real key events.
export function pressOnWindow(keys) {
  const [id] = visibleWindows();
  execFileSync('xdotool', ['windowactivate', '--sync', id]);
  execFileSync('xdotool', ['key', '--clearmodifiers', keys]);
}

export function draft(id, fields = {}) {
  const now = Date.now();
  return {
    id,
    title: `Draft ${id}`,
    exam: 'ielts_academic',
    task: 'task2',
    prompt: 'Some people think that working from home is better. Discuss.',
    content: '',
    notes: '',
    target: 250,
    timerMinutes: 40,
    timeSpent: 0,
    words: 0,
    createdAt: now,
    updatedAt: now,
    assessments: [],
    pending: null,
    ...fields,
  };
}

export function libraryText(documents) {
  return JSON.stringify({
    format: 'writer.library',
    version: 2,
    savedAt: new Date().toISOString(),
    documents,
    activity: {},
  });
}

export async function openDraft(session, id) {
  await run(session, `document.querySelector('.editor-home')?.click(); return null`);
  await run(session, `document.querySelector('.nav-item:nth-child(2)')?.click(); return null`);
  await session.waitFor(
    `return document.querySelector('.draft-row[data-doc-id="${id}"] .draft-open')`,
  );
  await run(
    session,
    `document.querySelector('.draft-row[data-doc-id="${id}"] .draft-open').click(); return null`,
  );
  await session.waitFor(`return document.querySelector('.editor-surface')?.childElementCount > 0`);
}

// Focuses the surface with the caret at the end of its first paragraph's text.
export const caretAtEnd = (session) =>
  run(
    session,
    `const text = document.querySelector('.editor-surface > p').firstChild;
    document.querySelector('.editor-surface').focus();
    getSelection().collapse(text, text.length);
    return null`,
  );

export async function typeText(session, text) {
  const actions = [];
  for (const character of text)
    actions.push({ type: 'keyDown', value: character }, { type: 'keyUp', value: character });
  await session.call('POST', '/actions', {
    actions: [{ type: 'key', id: 'keyboard', actions }],
  });
}
