type TabPress = Pick<KeyboardEvent, 'key' | 'code'>;

/**
 * True for a press of the Tab key. The key's reported value cannot be trusted alone: this web
 * view reports Shift+Tab with the key "Unidentified" and only the physical code "Tab", so the
 * code decides whenever the key does not say Tab itself.
 */
export function isTabKey(press: TabPress): boolean {
  return press.key === 'Tab' || press.code === 'Tab';
}
