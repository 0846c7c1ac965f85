import { useStore } from '../foundation/use-store';
import { LoadingView } from './loading-view';
import { useLazyView, type LazyView } from './lazy-module';
import { route, type Route } from './route';
import { SidebarLayout } from './sidebar-layout';
import { screenView, type ScreenProps } from './view-registry';

/** Screens that take the whole window and draw their own title bar. */
const fullWindowScreens: ReadonlySet<string> = new Set(['editor', 'report', 'paper']);

function ScreenContent({
  view,
  current,
  whole,
}: {
  view: LazyView<ScreenProps>;
  current: Route;
  whole: boolean;
}) {
  const Screen = useLazyView(view);
  if (!Screen) return <LoadingView whole={whole} />;
  return <Screen docId={current.docId} assessmentId={current.assessmentId} />;
}

/**
 * The current screen in its frame. A screen that no feature provides shows the sidebar layout with
 * an empty main area, so an unknown route never leaves the user without navigation.
 */
export function ScreenFrame() {
  const current = useStore(route);
  const view = screenView(current.screen);
  if (view && fullWindowScreens.has(current.screen)) {
    return <ScreenContent key={current.screen} view={view} current={current} whole />;
  }
  return (
    <SidebarLayout screen={current.screen}>
      {view ? (
        <ScreenContent key={current.screen} view={view} current={current} whole={false} />
      ) : null}
    </SidebarLayout>
  );
}
