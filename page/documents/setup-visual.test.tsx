import { act } from 'preact/test-utils';
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { setLanguage } from '../i18n/set-language';
import { closedOverlays, overlays } from '../shell/overlays';
import { route } from '../shell/route';
import { click, mount, unmountAll } from '../ui/test-support';
import { bankQuestions } from './bank/question-bank';
import { emptyLibrary } from './library-text';
import { libraryState } from './library-stores';
import SetupDialog from './setup.overlay';
import { testDocument } from './test-documents';

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  libraryState.set(emptyLibrary);
  overlays.set({ ...closedOverlays, setup: {} });
  route.set({ screen: 'home' });
});

afterEach(unmountAll);

const academic = bankQuestions('ielts_academic', 'task1');
const question = () => document.querySelector<HTMLTextAreaElement>('#setup-question')!.value;
const figureLabels = (root: ParentNode = document) =>
  [...root.querySelectorAll('svg.visual-figure')].map((svg) => svg.getAttribute('aria-label'));

function button(text: string, root: ParentNode = document): HTMLElement {
  const found = [...root.querySelectorAll('button')].find((b) => b.textContent?.trim() === text);
  if (!found) throw new Error(`no button ${text}`);
  return found;
}

function type(field: HTMLInputElement, text: string): void {
  act(() => {
    field.value = text;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  });
}

function field(label: string): HTMLInputElement {
  const found = document.querySelector<HTMLInputElement>(
    `.chart-draft-dialog input[aria-label="${label}"]`,
  );
  if (!found) throw new Error(`no field ${label}`);
  return found;
}

function openAcademicTask1(): void {
  mount(<SetupDialog value={{ exam: 'ielts_academic', task: 'task1', step: 2 }} />);
}

describe('a visual question in the setup dialog', () => {
  it('offers the first sample with its chart, and says what kind of question it is', () => {
    openAcademicTask1();
    expect(question()).toBe(academic[0].text);
    expect(figureLabels()).toEqual(['Bar chart: Households with internet access, 2000–2020']);
    expect(document.querySelector('.setup-question-about')?.textContent).toBe(
      'Bar chart · TechnologyNot written yet',
    );
  });

  it('narrows the samples to one kind and offers one the writer has not written on', () => {
    libraryState.set({ documents: [testDocument({ prompt: academic[20].text })], activity: {} });
    openAcademicTask1();
    click(button('Maps'));
    expect(question()).toBe(academic[21].text);
    expect(figureLabels()).toEqual(['Maps: A village in 1995 and today']);
    click(button('Another one'));
    expect(question()).toBe(academic[22].text);
  });

  it('draws the writer’s own figures as a line graph and starts the session with them', () => {
    openAcademicTask1();
    click(button('Use your own data'));
    const dialog = document.querySelector('.chart-draft-dialog')!;
    click(button('Use this chart', dialog));
    expect(document.querySelector('[role="alert"]')?.textContent).toContain(
      'Give the chart a title.',
    );
    expect(document.querySelector('[role="alert"]')?.textContent).toContain(
      'Row 1, column 1: the figure is missing.',
    );
    type(
      dialog.querySelector<HTMLInputElement>('.chart-draft-field input')!,
      'Cinema tickets sold',
    );
    ['2022', '2023', '2024'].forEach((name, row) => type(field(`Name of row ${row + 1}`), name));
    ['Adults', 'Children'].forEach((name, column) =>
      type(field(`Name of column ${column + 1}`), name),
    );
    const figures = [
      ['120', '40'],
      ['135,5', '52'],
      ['150', '61'],
    ];
    figures.forEach((row, r) =>
      row.forEach((text, c) => type(field(`Row ${r + 1}, column ${c + 1}`), text)),
    );
    click(button('Line graph', dialog));
    expect(figureLabels(dialog)).toEqual(['Line graph: Cinema tickets sold']);
    click(button('Use this chart', dialog));
    expect(document.querySelector('.chart-draft-dialog')).toBeNull();
    expect(question()).toMatch(/^The graph below shows cinema tickets sold\. Summarise/);
    expect(figureLabels()).toEqual(['Line graph: Cinema tickets sold']);

    click(button('Start writing'));
    const [created] = libraryState.get().documents;
    expect(created.prompt).toBe(question());
    expect(created.visual).toEqual({
      kind: 'line',
      title: 'Cinema tickets sold',
      units: '',
      categories: ['2022', '2023', '2024'],
      series: [
        { name: 'Adults', values: [120, 135.5, 150] },
        { name: 'Children', values: [40, 52, 61] },
      ],
    });
  });

  it('keeps a question the writer typed when the chart becomes theirs, and can go without a visual', () => {
    openAcademicTask1();
    const textarea = document.querySelector<HTMLTextAreaElement>('#setup-question')!;
    act(() => {
      textarea.value = 'Describe my chart.';
      textarea.dispatchEvent(new Event('input', { bubbles: true }));
    });
    click(button('Remove the visual'));
    expect(figureLabels()).toEqual([]);
    click(button('Start writing'));
    const [created] = libraryState.get().documents;
    expect(created.prompt).toBe('Describe my chart.');
    expect(created).not.toHaveProperty('visual');
  });
});
