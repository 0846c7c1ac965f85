import { useEffect } from 'preact/hooks';
import { ToastStack } from '../ui/toast-stack';
import { assessmentHooks } from './assessment-hooks';
import { preloadFrequentViews, whenIdle } from './idle-preload';
import { OverlayLayer } from './overlay-layer';
import { watchFinishedAssessments } from './ready-toast';
import { ScreenFrame } from './screen-frame';
import { useGlobalShortcuts } from './use-global-shortcuts';

/**
 * The page's root: the current screen, the open dialogs above it in their fixed order, and the
 * toast stack, which is always there. On mount it continues the assessments pending from an
 * earlier run, preloads the editor and the assessment dialog when the page is idle, and watches
 * for finished assessments.
 */
export function RootView() {
  useGlobalShortcuts();
  useEffect(() => {
    assessmentHooks.resumeAssessments();
    const cancelPreload = whenIdle(preloadFrequentViews);
    const stopWatching = watchFinishedAssessments();
    return () => {
      cancelPreload();
      stopWatching();
    };
  }, []);
  return (
    <>
      <ScreenFrame />
      <OverlayLayer />
      <ToastStack />
    </>
  );
}
