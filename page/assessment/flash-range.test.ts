import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FLASH_MS, flashRange } from './flash-range';

function scene() {
  const container = document.createElement('div');
  container.className = 'stage-scroll';
  container.innerHTML = '<p>Some words to flash.</p>';
  document.body.append(container);
  Object.defineProperty(container, 'clientHeight', { value: 520 });
  container.scrollTop = 100;
  container.getBoundingClientRect = () => ({ top: 60 }) as DOMRect;
  const scrollTo = vi.fn();
  container.scrollTo = scrollTo as typeof container.scrollTo;
  const range = document.createRange();
  range.setStart(container.querySelector('p')!.firstChild!, 5);
  range.setEnd(container.querySelector('p')!.firstChild!, 10);
  range.getBoundingClientRect = () => ({ top: 900 }) as DOMRect;
  return { container, range, scrollTo };
}

afterEach(() => {
  document.body.replaceChildren();
  vi.useRealTimers();
});

describe('flashRange', () => {
  it('brings the passage to 1/2.6 of the scroll area’s height', () => {
    const { range, scrollTo } = scene();
    flashRange(range);
    expect(scrollTo).toHaveBeenCalledWith({ top: 100 + 900 - 60 - 520 / 2.6, behavior: 'smooth' });
  });

  it('selects the passage where custom highlights are missing', () => {
    const { range } = scene();
    flashRange(range);
    expect(window.getSelection()!.toString()).toBe('words');
  });

  describe('with custom highlights', () => {
    let registry: Map<string, unknown>;
    beforeEach(() => {
      vi.useFakeTimers();
      registry = new Map();
      vi.stubGlobal('CSS', { highlights: registry });
      vi.stubGlobal('Highlight', class {});
    });

    it('marks the passage for a moment, a new flash starting the moment afresh', () => {
      const { range } = scene();
      flashRange(range);
      vi.advanceTimersByTime(FLASH_MS - 100);
      flashRange(range);
      vi.advanceTimersByTime(FLASH_MS - 100);
      expect(registry.has('ih-flash')).toBe(true);
      vi.advanceTimersByTime(100);
      expect(registry.has('ih-flash')).toBe(false);
    });
  });
});
