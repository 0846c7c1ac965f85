import type { LibraryDocument, PaperRecord } from '../documents/document-record';
import type { I18n } from '../i18n/bind-i18n';
import { ScreenHeading } from '../ui/screen-heading';
import { paperBandOf, paperBandScore, type PaperBand } from './paper-band';
import { paperTimeText } from './paper-time-text';
import { ScoreDial } from './score-dial';

function BandHero({ i18n, paperBand }: { i18n: I18n; paperBand: PaperBand | null }) {
  const { m } = i18n;
  if (!paperBand) return <p class="paper-hero-note">{m.paper.report.bandWaiting}</p>;
  const caption = paperBand.estimate ? m.report.estimate : i18n.fmt(m.report.outOf, { max: 9 });
  return (
    <div class="paper-band">
      <ScoreDial overall={paperBandScore(paperBand)} caption={caption} />
      <p class="paper-hero-note">{m.paper.report.bandRule}</p>
    </div>
  );
}

/** Each CEFR task's level side by side; a CEFR paper has no level of its own. */
function LevelsHero({ i18n, documents }: { i18n: I18n; documents: readonly LibraryDocument[] }) {
  const { m } = i18n;
  return (
    <div class="paper-levels">
      <ul class="paper-level-list">
        {documents.map((document) => {
          const level = document.assessments[0]?.result.overall.level ?? null;
          return (
            <li key={document.id} class="paper-level">
              <span class="paper-level-task">{m.taskShort[document.task]}</span>
              <span class="paper-level-value display">{level ?? '—'}</span>
              <span class="paper-level-name">
                {level && level in m.levels
                  ? m.levels[level as keyof typeof m.levels]
                  : m.paper.report.notAssessed}
              </span>
            </li>
          );
        })}
      </ul>
    </div>
  );
}

/**
 * The top of the paper's report: what the paper was, how long it took, and its result: the
 * IELTS writing band, or the CEFR level of each task.
 */
export function PaperHero({
  i18n,
  paper,
  documents,
}: {
  i18n: I18n;
  paper: PaperRecord;
  documents: readonly LibraryDocument[];
}) {
  const { m } = i18n;
  const ielts = paper.exam !== 'cefr';
  return (
    <section class="paper-hero card enter">
      <div class="paper-hero-text">
        <p class="eyebrow">
          {m.paper.fullPaper} · {m.exams[paper.exam].name}
        </p>
        <ScreenHeading class="report-headline display">
          {ielts ? m.paper.report.writingBand : m.paper.report.levelsTitle}
        </ScreenHeading>
        <ul class="report-chips">
          <li class="report-chip">{paperTimeText(i18n, paper, Date.now())}</li>
          <li class="report-chip">{i18n.plural(m.paper.setup.tasks, documents.length)}</li>
        </ul>
      </div>
      {ielts ? (
        <BandHero i18n={i18n} paperBand={paperBandOf(documents)} />
      ) : (
        <LevelsHero i18n={i18n} documents={documents} />
      )}
    </section>
  );
}
