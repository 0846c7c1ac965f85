import { useLayoutEffect, useRef } from 'preact/hooks';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Dialog, type DialogProps } from './dialog';
import { mount, pressKey, pressMouse, remount, unmountAll } from './test-support';

type Props = Partial<DialogProps> & { onClose: () => void };

/** A dialog with a text field and two buttons, the usual three regions. */
function Form(props: Props) {
  return (
    <Dialog label="Rename" {...props}>
      <div class="dialog-head">
        <h2 class="dialog-title">Rename</h2>
      </div>
      <div class="dialog-body">
        <input class="input" name="title" />
      </div>
      <div class="dialog-foot">
        <button class="btn ghost">Cancel</button>
        <button class="btn primary">Save</button>
      </div>
    </Dialog>
  );
}

const panels = () => [...document.querySelectorAll<HTMLElement>('.dialog')];
const focusedName = () => {
  const active = document.activeElement as HTMLElement | null;
  return active?.getAttribute('name') ?? active?.textContent ?? null;
};

/** A button outside every dialog that had the focus before one opened. */
function opener(): HTMLButtonElement {
  const button = document.createElement('button');
  button.textContent = 'Open';
  document.body.append(button);
  button.focus();
  return button;
}

afterEach(() => {
  unmountAll();
  document.body.replaceChildren();
});

describe('Dialog opening', () => {
  it('is announced as a modal dialog named by its label', () => {
    mount(<Form onClose={() => {}} width={420} className="rename" />);
    const [panel] = panels();
    expect(panel?.getAttribute('role')).toBe('dialog');
    expect(panel?.getAttribute('aria-modal')).toBe('true');
    expect(panel?.getAttribute('aria-label')).toBe('Rename');
    expect(panel?.className).toBe('dialog rename');
    expect(panel?.style.getPropertyValue('--dialog-width')).toBe('420px');
  });

  it('focuses the first control in document order', () => {
    mount(<Form onClose={() => {}} />);
    expect(focusedName()).toBe('title');
  });

  it('focuses an element marked for autofocus when it comes before the controls', () => {
    mount(
      <Dialog label="Preview" onClose={() => {}}>
        <div tabIndex={-1} data-autofocus>
          Preview
        </div>
        <button>Close</button>
      </Dialog>,
    );
    expect(focusedName()).toBe('Preview');
  });

  it('skips disabled buttons and focuses the panel when nothing else can take the focus', () => {
    mount(
      <Dialog label="Working" onClose={() => {}}>
        <button disabled>Wait</button>
      </Dialog>,
    );
    expect(document.activeElement).toBe(panels()[0]);
  });

  it('gives the focus back to the element that had it when the dialog closes', () => {
    const button = opener();
    const view = mount(<Form onClose={() => {}} />);
    expect(document.activeElement).not.toBe(button);
    remount(view, null);
    expect(document.activeElement).toBe(button);
  });
});

describe('Dialog closing', () => {
  it('closes on Escape and keeps the key from the page behind it', () => {
    const onClose = vi.fn();
    const behind = vi.fn();
    window.addEventListener('keydown', behind);
    mount(<Form onClose={onClose} />);
    const event = pressKey('Escape');
    window.removeEventListener('keydown', behind);
    expect(onClose).toHaveBeenCalledOnce();
    expect(behind).not.toHaveBeenCalled();
    expect(event.defaultPrevented).toBe(true);
  });

  it('closes only the upper of two open dialogs on one Escape', () => {
    const lower = vi.fn();
    const upper = vi.fn();
    mount(<Form onClose={lower} />);
    const view = mount(<Form onClose={upper} />);
    pressKey('Escape');
    expect(upper).toHaveBeenCalledOnce();
    expect(lower).not.toHaveBeenCalled();
    remount(view, null);
    pressKey('Escape');
    expect(lower).toHaveBeenCalledOnce();
  });

  it('leaves the lower dialog open under an upper one that Escape cannot close', () => {
    const lower = vi.fn();
    mount(<Form onClose={lower} />);
    mount(<Form onClose={vi.fn()} dismissable={false} />);
    pressKey('Escape');
    expect(lower).not.toHaveBeenCalled();
  });

  it('closes on a press on the backdrop but not on a press inside the panel', () => {
    const onClose = vi.fn();
    mount(<Form onClose={onClose} />);
    const [panel] = panels();
    pressMouse(panel!.querySelector('input')!);
    pressMouse(panel!);
    expect(onClose).not.toHaveBeenCalled();
    pressMouse(panel!.parentElement!);
    expect(onClose).toHaveBeenCalledOnce();
  });

  it('ignores Escape and backdrop presses when not dismissable', () => {
    const onClose = vi.fn();
    mount(<Form onClose={onClose} dismissable={false} />);
    pressKey('Escape');
    pressMouse(panels()[0]!.parentElement!);
    expect(onClose).not.toHaveBeenCalled();
  });

  it('stops listening once closed', () => {
    const onClose = vi.fn();
    const view = mount(<Form onClose={onClose} />);
    remount(view, null);
    pressKey('Escape');
    expect(onClose).not.toHaveBeenCalled();
  });
});

describe('Dialog focus trap', () => {
  // The web view reports Shift+Tab with the key "Unidentified" and the code "Tab"; the trap
  // must hold whichever way the key arrives.
  it.each([
    ['Tab on the last control', 'Save', 'Tab', false, 'title'],
    ['Shift+Tab on the first control', 'title', 'Tab', true, 'Save'],
    ['an unidentified Tab on the last control', 'Save', 'Unidentified', false, 'title'],
    ['an unidentified Shift+Tab on the first control', 'title', 'Unidentified', true, 'Save'],
  ])('wraps %s', (_case, from, key, shiftKey, to) => {
    mount(<Form onClose={() => {}} />);
    const [panel] = panels();
    const start = [...panel!.querySelectorAll<HTMLElement>('input, button')].find(
      (element) => (element.getAttribute('name') ?? element.textContent) === from,
    );
    start?.focus();
    const event = pressKey(key, { code: 'Tab', shiftKey });
    expect(focusedName()).toBe(to);
    expect(event.defaultPrevented).toBe(true);
  });

  it('lets Tab move on normally between inner controls', () => {
    mount(<Form onClose={() => {}} />);
    const event = pressKey('Tab');
    expect(event.defaultPrevented).toBe(false);
  });

  it('brings a focus that left the panel back inside', () => {
    mount(<Form onClose={() => {}} />);
    opener();
    pressKey('Tab');
    expect(focusedName()).toBe('title');
  });

  it('traps Tab in the upper of two dialogs only', () => {
    mount(<Form onClose={() => {}} />);
    mount(
      <Dialog label="Confirm" onClose={() => {}}>
        <button>No</button>
        <button>Yes</button>
      </Dialog>,
    );
    const upper = panels()[1]!;
    upper.querySelectorAll('button')[1]!.focus();
    pressKey('Tab');
    expect(focusedName()).toBe('No');
  });
});

describe('Dialog stacking', () => {
  it('places each dialog at the end of the body, so a later one covers an earlier one', () => {
    const first = mount(<Form onClose={() => {}} label="First" />);
    mount(<Form onClose={() => {}} label="Second" />);
    const backdrops = [...document.body.children].filter((child) =>
      child.classList.contains('dialog-backdrop'),
    );
    expect(
      backdrops.map((backdrop) => backdrop.firstElementChild?.getAttribute('aria-label')),
    ).toEqual(['First', 'Second']);
    expect(first.querySelector('.dialog')).toBeNull();
  });

  it('gives the focus back to the opener when two dialogs close in one render', () => {
    const button = opener();
    const Pair = ({ open }: { open: boolean }) =>
      open ? (
        <>
          <Form onClose={() => {}} label="Lower" />
          <Form onClose={() => {}} label="Upper" />
        </>
      ) : null;
    const view = mount(<Pair open />);
    expect(panels()[1]?.contains(document.activeElement)).toBe(true);
    remount(view, <Pair open={false} />);
    expect(document.activeElement).toBe(button);
  });
});

describe('Dialog with content that places the focus itself', () => {
  function Choice() {
    const chosen = useRef<HTMLButtonElement>(null);
    useLayoutEffect(() => chosen.current?.focus(), []);
    return (
      <>
        <button>First</button>
        <button ref={chosen}>Chosen</button>
      </>
    );
  }

  it('keeps the content’s choice focused and still gives the focus back to the opener', () => {
    const button = opener();
    const view = mount(
      <Dialog label="Pick" onClose={() => {}}>
        <Choice />
      </Dialog>,
    );
    expect(focusedName()).toBe('Chosen');
    remount(view, null);
    expect(document.activeElement).toBe(button);
  });
});

describe('Dialog and the page behind it', () => {
  const screen = () => {
    const root = document.createElement('div');
    root.id = 'root';
    root.innerHTML = '<h1 tabindex="-1" data-screen-start>Drafts</h1><button>Row</button>';
    document.body.append(root);
    return root;
  };

  it('makes the page behind inert while open, and only what it made inert', () => {
    const root = screen();
    const toasts = document.createElement('div');
    toasts.className = 'toast-stack';
    document.body.append(toasts);
    const asleep = document.createElement('div');
    asleep.setAttribute('inert', '');
    document.body.append(asleep);
    const view = mount(<Form onClose={() => {}} />);
    expect(root.hasAttribute('inert')).toBe(true);
    expect(view.hasAttribute('inert')).toBe(true);
    expect(toasts.hasAttribute('inert')).toBe(false);
    expect(panels()[0]!.closest('[inert]')).toBeNull();
    remount(view, null);
    expect(root.hasAttribute('inert')).toBe(false);
    expect(asleep.hasAttribute('inert')).toBe(true);
  });

  it('keeps a lower dialog inert under an upper one and wakes it when that closes', () => {
    const lower = mount(<Form onClose={() => {}} label="Lower" />);
    const upper = mount(<Form onClose={() => {}} label="Upper" />);
    const lowerBackdrop = panels()[0]!.parentElement!;
    expect(lowerBackdrop.hasAttribute('inert')).toBe(true);
    remount(upper, null);
    expect(lowerBackdrop.hasAttribute('inert')).toBe(false);
    expect(lower.isConnected).toBe(true);
  });

  it('gives the focus to the start of the screen when its opener has gone', () => {
    screen();
    const button = opener();
    const view = mount(<Form onClose={() => {}} />);
    button.remove();
    remount(view, null);
    expect(document.activeElement?.textContent).toBe('Drafts');
  });
});
