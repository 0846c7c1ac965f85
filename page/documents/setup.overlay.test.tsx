import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { setLanguage } from '../i18n/set-language';
import { closedOverlays, overlays } from '../shell/overlays';
import { route } from '../shell/route';
import { click, mount, unmountAll } from '../ui/test-support';
import { emptyLibrary } from './library-text';
import { libraryState } from './library-stores';
import SetupDialog from './setup.overlay';

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  libraryState.set(emptyLibrary);
  overlays.set({ ...closedOverlays, setup: {} });
  route.set({ screen: 'home' });
});

afterEach(unmountAll);

const dialog = () => document.querySelector<HTMLElement>('.setup-dialog')!;
const texts = (selector: string) =>
  [...dialog().querySelectorAll(selector)].map((element) => element.textContent);
const pressed = (selector: string) => texts(`${selector}[aria-pressed="true"]`);

function button(text: string): HTMLElement {
  const found = [...dialog().querySelectorAll('button')].find((b) => b.textContent?.includes(text));
  if (!found) throw new Error(`no button ${text}`);
  return found;
}

describe('the setup dialog', () => {
  it('opens an empty seed on the test step with the IELTS Academic essay in the ticket', () => {
    mount(<SetupDialog value={{}} />);
    expect(texts('.setup-exam[aria-pressed="true"] .setup-option-name')).toEqual([
      'IELTS Academic',
    ]);
    expect(texts('.ticket-chip')).toEqual(['40 min', '250+ words']);
    expect(dialog().querySelector('.ticket-structure-name')?.textContent).toBe(
      'Opinion (agree or disagree)',
    );
    expect(dialog().querySelector('.ticket-question')?.textContent).toMatch(
      /^“Some people believe/,
    );
  });

  it('takes free writing to the session untimed, with only the blank page, and back to the test', () => {
    mount(<SetupDialog value={{}} />);
    click(button('Free writing'));
    expect(texts('.setup-field:nth-child(3) .setup-chip')).toEqual(['No structure (blank page)']);
    expect(pressed('.setup-chip')).toEqual(['No structure (blank page)', 'Untimed']);
    expect(dialog().querySelector<HTMLInputElement>('#setup-target')?.value).toBe('0');
    expect(dialog().querySelector<HTMLTextAreaElement>('#setup-question')?.value).toBe('');
    expect(dialog().querySelector('.setup-summary')?.textContent).toBe('Untimed · Any length');
    click(button('Back'));
    expect(dialog().querySelector('.setup-exams')).not.toBeNull();
  });

  it('starts writing: the document is created, the dialog closes and the editor opens', () => {
    mount(<SetupDialog value={{ exam: 'cefr', task: 'informal_letter', step: 2 }} />);
    click(button('Start writing'));
    const [created] = libraryState.get().documents;
    expect(created).toMatchObject({
      title: 'Informal letter (Task 1.1)',
      exam: 'cefr',
      task: 'informal_letter',
      target: 50,
      timerMinutes: 10,
      templateId: 'cefr-informal',
    });
    expect(overlays.get().setup).toBeNull();
    expect(route.get()).toEqual({ screen: 'editor', docId: created.id });
  });

  it('offers the full paper after the CEFR tasks and takes it to a question per task', () => {
    mount(<SetupDialog value={{ exam: 'cefr', step: 1 }} />);
    expect(texts('.setup-format .setup-option-name').at(-1)).toBe('Full paper');
    click(button('Full paper'));
    expect(texts('.setup-paper-task label')).toEqual([
      'Task 1.1 · Informal letter',
      'Task 1.2 · Formal letter',
      'Task 2 · Essay',
    ]);
    expect(pressed('.setup-chip')).toEqual(['Essay', '60 min']);
    expect(dialog().querySelector('[role="switch"]')?.getAttribute('aria-checked')).toBe('true');
    expect(dialog().querySelector('.setup-summary')?.textContent).toBe('60 min · 3 tasks');
    click(button('Article'));
    expect(texts('.setup-paper-task label').at(-1)).toBe('Task 2 · Article');
    click(button('Start the paper'));
    const tasks = libraryState.get().documents.map((document) => document.task);
    expect(tasks).toEqual(['informal_letter', 'formal_letter', 'article']);
  });
});
