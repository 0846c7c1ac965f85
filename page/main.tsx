import { render } from 'preact';
import { bootInfo } from './foundation/boot-info';
import { hostBridge } from './foundation/host-bridge';
import { RootView } from './shell/root-view';
import { endSplashWhenDue } from './shell/splash-end';

/** Runs `callback` once the frame after the next one is drawn, when the first render is on screen. */
function afterSecondFrame(callback: () => void): void {
  requestAnimationFrame(() => requestAnimationFrame(callback));
}

async function start(): Promise<void> {
  // A failed boot leaves the record null; the page starts anyway.
  bootInfo.set(await hostBridge.boot().catch(() => null));
  const root = document.getElementById('root');
  if (root) render(<RootView />, root);
  afterSecondFrame(() => {
    performance.mark('writer:interactive');
    void endSplashWhenDue();
  });
}

void start();
