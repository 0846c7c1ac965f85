import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { bindI18n } from '../i18n/bind-i18n';
import { catalogStore } from '../i18n/catalog-store';
import { setLanguage } from '../i18n/set-language';
import { mount, unmountAll } from '../ui/test-support';
import { HomeHead } from './home-head';

beforeAll(async () => {
  await setLanguage('en');
});

afterEach(() => {
  unmountAll();
  vi.useRealTimers();
});

function headAt(hours: number, minutes: number, activity = {}): HTMLElement {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2025, 2, 7, hours, minutes));
  return mount(<HomeHead i18n={bindI18n(catalogStore.get()!)} activity={activity} />);
}

describe('the home head', () => {
  it.each([
    [4, 59, 'Good evening.'],
    [5, 0, 'Good morning.'],
    [12, 0, 'Good afternoon.'],
    [18, 0, 'Good evening.'],
  ])('greets at %i:%i with “%s”', (hours, minutes, greeting) => {
    expect(headAt(hours, minutes).querySelector('h1')?.textContent).toBe(greeting);
  });

  it.each([
    ['nothing yet today', {}, 'Nothing written yet today'],
    [
      'today’s words and a streak',
      { '2025-03-06': 40, '2025-03-07': 1204 },
      '1,204 words today2-day streak',
    ],
    [
      'a streak that ended yesterday',
      { '2025-03-06': 12 },
      'Nothing written yet today1-day streak',
    ],
  ])('tells %s', (_, activity, line) => {
    expect(headAt(9, 0, activity).querySelector('.home-today')?.textContent).toBe(line);
  });
});
