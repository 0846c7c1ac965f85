import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { bootInfo } from '../foundation/boot-info';
import { hostBridge } from '../foundation/host-bridge';
import { setLanguage } from '../i18n/set-language';
import { toasts } from '../ui/toast-store';
import { defaultPrefs } from './prefs-record';
import { prefsStore } from './prefs-store';
import SettingsScreen from './settings.screen';

let container: HTMLElement;

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  prefsStore.set({ ...defaultPrefs });
  bootInfo.set(null);
  toasts.set([]);
  container = document.createElement('div');
  document.body.append(container);
  act(() => render(<SettingsScreen />, container));
});

afterEach(() => {
  act(() => render(null, container));
  container.remove();
});

const settle = () => act(() => new Promise<void>((resolve) => setTimeout(resolve, 0)));

function button(text: string): HTMLButtonElement {
  const found = [...container.querySelectorAll('button')].find((b) => b.textContent === text);
  if (!found) throw new Error(`no button ${text}`);
  return found;
}

function typeAddress(text: string) {
  const input = container.querySelector<HTMLInputElement>('#settings-centre')!;
  input.value = text;
  act(() => void input.dispatchEvent(new Event('input', { bubbles: true })));
}

const meaning = () => container.querySelector('.centre-meaning')?.textContent;
const testResult = () => container.querySelector('.centre-test-result')?.textContent;

describe('the settings screen', () => {
  it('reads the footer with empty values when there is no boot record', () => {
    expect(container.querySelector('.settings-footer')?.textContent).toBe(
      'Inkharbor Writer · Version  · ',
    );
  });

  it('shows the version and system of the boot record in the footer', () => {
    act(() =>
      bootInfo.set({
        version: '2.0.0',
        platform: 'linux',
        os: 'Debian GNU/Linux 12',
        arch: 'x86_64',
        data_dir: '/d',
        library_path: '/d/writer-library.json',
        open_path: null,
        centre_address: null,
      }),
    );
    expect(container.querySelector('.settings-footer')?.textContent).toBe(
      'Inkharbor Writer · Version 2.0.0 · Debian GNU/Linux 12',
    );
  });

  it('shows a toast instead of a folder in the browser preview', () => {
    const open = vi.spyOn(hostBridge, 'openDataDir');
    act(() => button('Show folder').click());
    expect(toasts.get().map((toast) => toast.message)).toEqual([
      'The folder opens in the desktop app.',
    ]);
    expect(open).not.toHaveBeenCalled();
  });

  it('follows a change made elsewhere and applies its own changes at once', () => {
    act(() => prefsStore.set({ ...prefsStore.get(), theme: 'dark' }));
    expect(button('Espresso').getAttribute('aria-pressed')).toBe('true');
    act(() => button('Literata').click());
    expect(prefsStore.get().font).toBe('book');
  });
});

describe('the centre address', () => {
  it.each([
    ['', 'No centre yet — assessment stays off until you add one.'],
    ['centre.example.uz', 'Connects to https://centre.example.uz/api/v1/'],
    ['localhost:8000', 'Connects to http://localhost:8000/api/v1/'],
    [
      'http://centre.example.uz',
      'This address can’t be used. Use https; plain http works only for this computer (localhost).',
    ],
  ])('typed as %j says %j and is saved as typed', (address, said) => {
    typeAddress(address);
    expect(meaning()).toBe(said);
    expect(prefsStore.get().centreAddress).toBe(address);
  });

  it('hides the configured-centre row until the address can be used', () => {
    expect(container.textContent).not.toContain('https://c.uz/api/v1/');
    typeAddress('c.uz');
    const rows = [...container.querySelectorAll('.centre-base')].map((row) => row.textContent);
    expect(rows).toEqual(['https://c.uz/api/v1/']);
  });

  it('says whether a centre answered the test', async () => {
    const centre = vi.spyOn(hostBridge, 'centre');
    centre.mockResolvedValueOnce({ status: 200, body: { success: true, data: [] } });
    typeAddress('c.uz');
    act(() => button('Test connection').click());
    await settle();
    expect(centre).toHaveBeenCalledWith(
      'GET',
      'https://c.uz/api/v1/public/apps/writer/assessments/?limit=1',
    );
    expect(testResult()).toBe('Your centre answered. Assessment is ready to use.');

    centre.mockRejectedValueOnce('network');
    act(() => button('Test connection').click());
    await settle();
    expect(testResult()).toContain('No centre answered at this address.');
  });

  it('tests nothing for an address that cannot be used', async () => {
    const centre = vi.spyOn(hostBridge, 'centre');
    typeAddress('http://centre.example.uz');
    act(() => button('Test connection').click());
    await settle();
    expect(centre).not.toHaveBeenCalled();
    expect(testResult()).toBe('This address can’t be used, so there was nothing to test.');
  });

  it('drops the answer of a test when the address changed meanwhile', async () => {
    let answer!: (value: { status: number; body: unknown }) => void;
    vi.spyOn(hostBridge, 'centre').mockReturnValueOnce(
      new Promise((resolve) => (answer = resolve)),
    );
    typeAddress('c.uz');
    act(() => button('Test connection').click());
    expect(container.textContent).toContain('Testing…');
    typeAddress('d.uz');
    answer({ status: 200, body: { success: true } });
    await settle();
    expect(testResult()).toBe('');
  });
});
