import { afterEach, describe, expect, it, vi } from 'vitest';
import { Segmented } from './segmented';
import { Switch } from './switch';
import { click, mount, unmountAll } from './test-support';

afterEach(unmountAll);

describe('Segmented', () => {
  const options = [
    { value: 'light', label: 'Paper', icon: 'sun' },
    { value: 'dark', label: 'Espresso' },
  ];

  it('presses the option whose value is current and reports a pressed option', () => {
    const onChange = vi.fn();
    const view = mount(
      <Segmented label="Theme" value="dark" options={options} onChange={onChange} />,
    );
    const group = view.querySelector('[role="group"]');
    expect(group?.getAttribute('aria-label')).toBe('Theme');
    const buttons = [...view.querySelectorAll('button')];
    expect(buttons.map((b) => [b.textContent, b.getAttribute('aria-pressed')])).toEqual([
      ['Paper', 'false'],
      ['Espresso', 'true'],
    ]);
    expect(buttons[0]?.querySelector('svg')?.getAttribute('width')).toBe('15');
    click(buttons[0]!);
    expect(onChange).toHaveBeenCalledExactlyOnceWith('light');
  });
});

describe('Switch', () => {
  it.each([true, false])('shows %s as its state and asks for the opposite', (checked) => {
    const onChange = vi.fn();
    const view = mount(<Switch checked={checked} onChange={onChange} label="Reduce motion" />);
    const button = view.querySelector('button')!;
    expect(button.getAttribute('role')).toBe('switch');
    expect(button.getAttribute('aria-checked')).toBe(String(checked));
    expect(button.getAttribute('aria-label')).toBe('Reduce motion');
    click(button);
    expect(onChange).toHaveBeenCalledExactlyOnceWith(!checked);
  });
});
