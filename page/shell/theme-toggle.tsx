import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { shownTheme } from '../settings/prefs-store';
import { toggleTheme } from '../settings/theme';

/** Switches between the themes; it shows the theme a press leads to. */
export function ThemeToggle() {
  const { m } = useI18n();
  const dark = useStore(shownTheme) === 'dark';
  const label = dark ? m.nav.themeLight : m.nav.themeDark;
  return (
    <button
      type="button"
      class="icon-btn theme-toggle"
      title={label}
      aria-label={label}
      onClick={toggleTheme}
    >
      <Icon name={dark ? 'sun' : 'moon'} />
    </button>
  );
}
