import { examTaskLabel } from '../documents/exam-task-label';
import { structureById, structureTexts, type Structure } from '../documents/structures';
import { StructureGlyph } from '../documents/structures-glyph';
import type { I18n } from '../i18n/bind-i18n';
import { setOverlays } from '../shell/overlays';
import { navigate } from '../shell/route';
import { ArrowMark } from './arrow-mark';

// One structure for each kind of writing a student meets first.
const FEATURED = ['t2-opinion', 't2-discussion', 't1-chart', 'gt-formal', 'cefr-essay'];

const featured = FEATURED.map(structureById).filter(
  (structure): structure is Structure => structure !== undefined,
);

function useStructure(structure: Structure): void {
  setOverlays({
    setup: { exam: structure.exam, task: structure.task, templateId: structure.id, step: 2 },
  });
}

/** A few structures to start a session from, and the way to all of them. */
export function ReadyStructures({ i18n }: { i18n: I18n }) {
  const { m } = i18n;
  return (
    <section class="card home-card home-list-card enter">
      <header class="home-card-head">
        <h2 class="home-card-title">{m.home.structuresTitle}</h2>
        <button type="button" class="home-link" onClick={() => navigate({ screen: 'templates' })}>
          {m.home.structuresAll}
        </button>
      </header>
      <ul class="home-list">
        {featured.map((structure) => (
          <li key={structure.id}>
            <button type="button" class="home-row" onClick={() => useStructure(structure)}>
              <StructureGlyph id={structure.id} m={m} />
              <span class="home-row-text">
                <span class="home-row-title">{structureTexts(structure.id, m).name}</span>
                <span class="home-row-meta">{examTaskLabel(structure, m)}</span>
              </span>
              <ArrowMark />
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
