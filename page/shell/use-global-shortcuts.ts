import { useEffect } from 'preact/hooks';
import { overlays } from './overlays';
import { openNewSession, toggleCommandPalette } from './shell-actions';
import { globalShortcut } from './shortcuts';

/** Runs the shell's own shortcut for a key press and keeps the key's default action from happening. */
export function handleGlobalKey(event: KeyboardEvent): void {
  const shortcut = globalShortcut(event);
  if (shortcut === null) return;
  event.preventDefault();
  if (shortcut === 'commands') toggleCommandPalette(!overlays.get().commands);
  else openNewSession();
}

/** Listens for the global shortcuts while the root view is mounted. */
export function useGlobalShortcuts(): void {
  useEffect(() => {
    window.addEventListener('keydown', handleGlobalKey);
    return () => window.removeEventListener('keydown', handleGlobalKey);
  }, []);
}
