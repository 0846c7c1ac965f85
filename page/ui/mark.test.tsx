import { afterEach, describe, expect, it } from 'vitest';
import { Mark } from './mark';
import { mount, unmountAll } from './test-support';

afterEach(unmountAll);

const fills = (svg: Element) =>
  [...svg.querySelectorAll('path')].map((p) => p.getAttribute('fill'));

describe('Mark', () => {
  it('draws three shards filled with its own gradient by default', () => {
    const svg = mount(<Mark />).querySelector('svg')!;
    const id = svg.querySelector('linearGradient')?.id;
    expect(id).toBeTruthy();
    expect(fills(svg)).toEqual([`url(#${id})`, `url(#${id})`, `url(#${id})`]);
    expect([svg.getAttribute('width'), svg.getAttribute('viewBox')]).toEqual(['24', '0 0 540 507']);
  });

  it('gives every instance its own gradient id, also across separate render roots', () => {
    const first = mount(
      <>
        <Mark />
        <Mark />
      </>,
    );
    const second = mount(<Mark />);
    const ids = [
      ...first.querySelectorAll('linearGradient'),
      ...second.querySelectorAll('linearGradient'),
    ].map((gradient) => gradient.id);
    expect(new Set(ids).size).toBe(3);
  });

  it.each([
    ['clay', '#b85535'],
    ['current', 'currentColor'],
  ])('fills the %s tone with %s and defines no gradient', (tone, fill) => {
    const svg = mount(<Mark tone={tone} />).querySelector('svg')!;
    expect(fills(svg)).toEqual([fill, fill, fill]);
    expect(svg.querySelector('linearGradient')).toBeNull();
  });

  it('is an image named by its title, and hidden without one', () => {
    const titled = mount(<Mark title="Inkharbor Writer" />).querySelector('svg')!;
    expect([titled.getAttribute('role'), titled.getAttribute('aria-label')]).toEqual([
      'img',
      'Inkharbor Writer',
    ]);
    expect(titled.hasAttribute('aria-hidden')).toBe(false);
    const plain = mount(<Mark />).querySelector('svg')!;
    expect([plain.getAttribute('role'), plain.getAttribute('aria-hidden')]).toEqual([null, 'true']);
  });
});
