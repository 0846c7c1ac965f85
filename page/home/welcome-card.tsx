import { createDocument } from '../documents/library-operations';
import type { I18n } from '../i18n/bind-i18n';
import { messages } from '../i18n/current';
import { openNewSession } from '../shell/shell-actions';
import { Icon } from '../ui/icon';
import { showToast } from '../ui/toast-store';
import { exampleEssay } from './example-essay';
import { openInEditor } from './open-document';

/** Adds the example essay to the library and opens it. */
export function openExampleEssay(): void {
  const created = createDocument(exampleEssay);
  showToast(messages().toasts.exampleAdded);
  openInEditor(created.id);
}

// A page with a few lines of writing and a band badge: what a first draft turns into.
function PageSketch() {
  return (
    <div class="welcome-sketch" aria-hidden="true">
      <div class="sketch-page">
        <span class="sketch-line title" />
        <span class="sketch-line" />
        <span class="sketch-line" />
        <span class="sketch-line short" />
        <span class="sketch-gap" />
        <span class="sketch-line" />
        <span class="sketch-line" />
        <span class="sketch-line short" />
      </div>
      <span class="sketch-badge display">7.0</span>
    </div>
  );
}

/** The first thing an empty library shows: how practice works, and two ways to begin. */
export function WelcomeCard({ i18n }: { i18n: I18n }) {
  const { m } = i18n;
  return (
    <section class="card home-card welcome-card enter">
      <div class="welcome-text">
        <h2 class="welcome-title display">{m.home.emptyTitle}</h2>
        <p class="welcome-body">{m.home.emptyBody}</p>
        <ol class="welcome-steps">
          {m.home.emptySteps.map((step, index) => (
            <li key={step}>
              <span class="welcome-step-number tabular">{index + 1}</span>
              {step}
            </li>
          ))}
        </ol>
        <div class="welcome-actions">
          <button type="button" class="btn spark" onClick={openNewSession}>
            <Icon name="plus" size={17} />
            {m.home.emptyPrimary}
          </button>
          <button type="button" class="btn secondary" onClick={openExampleEssay}>
            <Icon name="essay" size={17} />
            {m.home.emptySecondary}
          </button>
        </div>
      </div>
      <PageSketch />
    </section>
  );
}
