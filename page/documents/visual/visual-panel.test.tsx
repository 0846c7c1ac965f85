import { act } from 'preact/test-utils';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { currentI18n } from '../../i18n/current';
import { setLanguage } from '../../i18n/set-language';
import { mount, pressKey, unmountAll } from '../../ui/test-support';
import { barFixture, mapsFixture, processFixture } from './visual-fixtures';
import { VisualPanel } from './visual-panel';
import type { Visual } from './visual-record';

beforeAll(async () => {
  await setLanguage('en');
});

afterEach(unmountAll);

function panel(visual: Visual): HTMLElement {
  return mount(<VisualPanel i18n={currentI18n()} visual={visual} />);
}

function button(root: ParentNode, text: string): HTMLButtonElement {
  const found = [...root.querySelectorAll('button')].find((item) => item.textContent === text);
  if (!found) throw new Error(`no button ${text}`);
  return found;
}

const click = (element: HTMLElement) => act(() => element.click());

describe('VisualPanel', () => {
  it('shows the figure as one image named by its kind and title', () => {
    const figure = panel(barFixture).querySelector('svg.visual-figure');
    expect(figure?.getAttribute('role')).toBe('img');
    expect(figure?.getAttribute('aria-label')).toBe('Bar chart: Visitors to a museum');
  });

  it('opens the figures as a table under the chart, and closes it again', () => {
    const root = panel(barFixture);
    const toggle = button(root, 'Show the data as a table');
    expect(toggle.getAttribute('aria-expanded')).toBe('false');
    click(toggle);
    expect(toggle.getAttribute('aria-expanded')).toBe('true');
    const table = document.getElementById(toggle.getAttribute('aria-controls')!);
    expect(table?.querySelector('caption')?.textContent).toBe('Visitors to a museum (thousands)');
    const rows = [...table!.querySelectorAll('tr')].map((row) =>
      [...row.children].map((cell) => cell.textContent),
    );
    expect(rows).toEqual([
      ['', 'Adults', 'Children'],
      ['2020', '10', '4'],
      ['2021', '12.5', '-2'],
      ['2022', '15', '9'],
    ]);
    click(button(root, 'Hide the text version'));
    expect(root.querySelector('.visual-text')).toBeNull();
  });

  it('gives a process as a numbered list of its steps', () => {
    const root = panel(processFixture);
    click(button(root, 'Show the steps as a list'));
    const steps = [...root.querySelectorAll('.visual-text ol li')].map((item) => item.textContent);
    expect(steps).toEqual([
      'Flour and water mixed',
      'Dough left to rise (2 hours)',
      'Loaves baked (220°C)',
    ]);
  });

  it('gives two maps as the list of their changes, in the words of the interface', () => {
    const root = panel(mapsFixture);
    click(button(root, 'Show the changes as a list'));
    const changes = [...root.querySelectorAll('.visual-text li')].map((item) => item.textContent);
    expect(changes).toEqual([
      'Replaced: Farmland, now Housing (north-west)',
      'Made larger: School (south-east)',
      'Moved: Shop (was centre, now west)',
      'Removed: Pond (south-west)',
      'Unchanged: Sports field (north-east)',
      'Added: Clinic (south)',
    ]);
  });

  it('enlarges the figure in a dialog that Escape closes', () => {
    const root = panel(barFixture);
    click(button(root, 'Enlarge'));
    const dialog = document.querySelector('.visual-dialog');
    expect(dialog?.getAttribute('aria-label')).toBe('Bar chart: Visitors to a museum');
    expect(dialog?.querySelector('svg.visual-figure')).not.toBeNull();
    pressKey('Escape');
    expect(document.querySelector('.visual-dialog')).toBeNull();
  });
});
