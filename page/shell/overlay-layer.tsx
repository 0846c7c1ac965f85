import { useStore } from '../foundation/use-store';
import { CommandPalette } from './command-palette';
import { useLazyView } from './lazy-module';
import { overlays } from './overlays';
import { overlayView, type OverlayName, type OverlayValues } from './view-registry';

function OverlayView<N extends OverlayName>({ name, value }: { name: N; value: OverlayValues[N] }) {
  const lazy = overlayView(name);
  // A dialog shows nothing until its module has arrived, and nothing while no feature provides it.
  const View = useLazyView(lazy ?? absentView);
  return View ? <View value={value} /> : null;
}

const absentView = { load: async () => null, loaded: () => null };

/** The open dialogs, in their fixed stacking order: setup, assessment, export, then the palette. */
export function OverlayLayer() {
  const open = useStore(overlays);
  return (
    <>
      {open.setup ? <OverlayView name="setup" value={open.setup} /> : null}
      {open.assess ? <OverlayView name="assess" value={open.assess} /> : null}
      {open.exportDoc ? <OverlayView name="exportDoc" value={open.exportDoc} /> : null}
      {open.commands ? <CommandPalette /> : null}
    </>
  );
}
