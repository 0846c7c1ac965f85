import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { setLanguage } from './set-language';
import { useI18n } from './use-i18n';

let container: HTMLElement;

beforeEach(() => {
  container = document.createElement('div');
  document.body.append(container);
});

afterEach(() => {
  act(() => render(null, container));
  container.remove();
});

function WordCount({ count }: { count: number }) {
  const { m, plural, number, fmt } = useI18n();
  return (
    <p>
      {plural(m.common.words, count)} | {number(count / 4)} | {fmt(m.home.edited, { when: 'x' })}
    </p>
  );
}

describe('useI18n', () => {
  it('draws in the current language and redraws when it changes', async () => {
    await setLanguage('en');
    act(() => render(<WordCount count={1234} />, container));
    expect(container.textContent).toBe('1,234 words | 308.5 | Edited x');

    await act(async () => {
      await setLanguage('ru');
    });
    expect(container.textContent).toBe('1\u00a0234 слова | 308,5 | Изменено x');

    await act(async () => {
      await setLanguage('uz');
    });
    expect(container.textContent).toBe('1\u00a0234 so‘z | 308,5 | Tahrirlandi: x');
  });

  it('gives the same functions on every render of one language', async () => {
    await setLanguage('en');
    const seen: unknown[] = [];
    function Probe() {
      seen.push(useI18n());
      return null;
    }
    act(() => render(<Probe />, container));
    act(() => render(<Probe />, container));
    expect(seen[0]).toBe(seen[1]);
  });
});
