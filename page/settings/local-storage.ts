/**
 * The web view's local storage, or null where reading the property itself throws (storage
 * disabled). Preferences then live only for this page load.
 */
export function localStorageOrNull(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}
