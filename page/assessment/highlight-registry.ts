/** Whether the web view offers the CSS custom highlight registry. */
export function highlightsSupported(): boolean {
  return typeof CSS !== 'undefined' && 'highlights' in CSS && typeof Highlight === 'function';
}

/** The highlight name of an issue type: "ih-" and the type, such as "ih-grammar". */
export function highlightName(type: string): string {
  return `ih-${type}`;
}

export const FLASH_HIGHLIGHT = 'ih-flash';
