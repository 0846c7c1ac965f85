import type { ComponentChildren } from 'preact';
import { ScreenHeading } from './screen-heading';

export interface PageHeadProps {
  eyebrow?: ComponentChildren;
  title: ComponentChildren;
  subtitle?: ComponentChildren;
  actions?: ComponentChildren;
}

/** The head of a screen: its level-1 heading with an optional eyebrow, subtitle and actions. */
export function PageHead({ eyebrow, title, subtitle, actions }: PageHeadProps) {
  return (
    <header class="page-head enter">
      <div class="page-head-text">
        {eyebrow ? <p class="eyebrow">{eyebrow}</p> : null}
        <ScreenHeading class="display page-head-title">{title}</ScreenHeading>
        {subtitle ? <p class="page-head-subtitle">{subtitle}</p> : null}
      </div>
      {actions ? <div class="page-head-actions">{actions}</div> : null}
    </header>
  );
}
