import type { ComponentChildren } from 'preact';

interface DraftsEmptyProps {
  icon: ComponentChildren;
  title: string;
  body: string;
  children: ComponentChildren;
}

/** What the list says when there is nothing to list, with the one action that helps. */
export function DraftsEmpty({ icon, title, body, children }: DraftsEmptyProps) {
  return (
    <div class="drafts-empty enter">
      <span class="drafts-empty-icon">{icon}</span>
      <h2 class="drafts-empty-title display">{title}</h2>
      <p class="drafts-empty-body">{body}</p>
      {children}
    </div>
  );
}
