import type { ComponentChildren } from 'preact';
import { Icon } from '../ui/icon';

interface SettingsCardProps {
  icon: string;
  title: string;
  /** The card's place among its siblings, which staggers their entrance. */
  order: number;
  children?: ComponentChildren;
}

/** A card of related settings under a heading with an icon. */
export function SettingsCard({ icon, title, order, children }: SettingsCardProps) {
  return (
    <section class="card pad enter settings-card" style={{ animationDelay: `${order * 40}ms` }}>
      <h2 class="settings-card-title">
        <Icon name={icon} size={18} />
        {title}
      </h2>
      {children}
    </section>
  );
}
