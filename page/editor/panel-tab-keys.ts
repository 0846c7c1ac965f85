/** The side panel's tabs, in their order. */
export const PANEL_TABS = ['goals', 'notes', 'feedback'] as const;

export type PanelTab = (typeof PANEL_TABS)[number];

/** The tabs shown under exam conditions: the goals and the feedback wait until the paper ends. */
export const EXAM_PANEL_TABS: readonly PanelTab[] = ['notes'];

/**
 * The tab an arrow, Home or End key leads to among the shown tabs, wrapping at both ends as the
 * tabs pattern of assistive technology expects; null for any other key.
 */
export function panelTabAfterKey(
  shown: readonly PanelTab[],
  current: PanelTab,
  key: string,
): PanelTab | null {
  const index = Math.max(0, shown.indexOf(current));
  const last = shown.length - 1;
  const targets: Readonly<Record<string, number>> = {
    ArrowRight: index < last ? index + 1 : 0,
    ArrowLeft: index > 0 ? index - 1 : last,
    Home: 0,
    End: last,
  };
  const target = targets[key];
  return target === undefined ? null : (shown[target] ?? null);
}
