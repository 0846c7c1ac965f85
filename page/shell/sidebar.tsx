import { useI18n } from '../i18n/use-i18n';
import { Brand } from '../ui/brand';
import { Icon } from '../ui/icon';
import { LanguagePicker } from './language-picker';
import { NavList } from './nav-list';
import { openNewSession } from './shell-actions';
import { ThemeToggle } from './theme-toggle';

/** The left column: brand, new session, navigation, and the language and theme tools. */
export function Sidebar() {
  const { m } = useI18n();
  return (
    <aside class="sidebar">
      <div class="sidebar-brand" data-drag-region>
        <Brand />
      </div>
      <button type="button" class="btn primary sidebar-new" onClick={openNewSession}>
        <Icon name="plus" />
        {m.nav.newSession}
      </button>
      <NavList />
      <div class="sidebar-spacer" data-drag-region />
      <div class="sidebar-tools">
        <LanguagePicker />
        <ThemeToggle />
      </div>
    </aside>
  );
}
