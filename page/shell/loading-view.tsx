import { Spinner } from '../ui/spinner';

/** The place of a screen that is still arriving: a centred spinner, marked busy. */
export function LoadingView({ whole = false }: { whole?: boolean }) {
  return (
    <div class={whole ? 'loading-view whole' : 'loading-view'} aria-busy="true">
      <Spinner />
    </div>
  );
}
