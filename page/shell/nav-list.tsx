import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { libraryDocumentCount } from './library-hooks';
import { navigate, route } from './route';

interface NavItem {
  screen: 'home' | 'drafts' | 'mistakes' | 'templates' | 'settings' | 'about';
  icon: string;
}

const items: readonly NavItem[] = [
  { screen: 'home', icon: 'home' },
  { screen: 'drafts', icon: 'drafts' },
  { screen: 'mistakes', icon: 'bookOpen' },
  { screen: 'templates', icon: 'layers' },
  { screen: 'settings', icon: 'settings' },
  { screen: 'about', icon: 'info' },
];

function DraftsCount() {
  const { number } = useI18n();
  const count = useStore(libraryDocumentCount);
  if (count <= 0) return null;
  return <span class="nav-count tabular">{number(count)}</span>;
}

/** The sidebar's navigation: one item per screen, the current one announced as the page. */
export function NavList() {
  const { m } = useI18n();
  const current = useStore(route, (value) => value.screen);
  return (
    <nav class="nav-list" aria-label={m.common.appName}>
      {items.map(({ screen, icon }) => {
        const active = screen === current;
        return (
          <button
            key={screen}
            type="button"
            class={active ? 'nav-item active' : 'nav-item'}
            aria-current={active ? 'page' : undefined}
            onClick={() => navigate({ screen })}
          >
            <Icon name={icon} size={18} />
            <span class="nav-label">{m.nav[screen]}</span>
            {screen === 'drafts' ? <DraftsCount /> : null}
          </button>
        );
      })}
    </nav>
  );
}
