import { libraryState } from '../documents/library-stores';
import { paperDocuments } from '../documents/paper-operations';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import type { ScreenProps } from '../shell/view-registry';
import { assessmentJobs } from './assessment-jobs';
import { PaperAssessCard } from './paper-assess-card';
import { PaperHero } from './paper-hero';
import { paperTaskStatus } from './paper-status';
import { PaperTaskRow } from './paper-task-row';
import { PaperTopBar } from './paper-top-bar';
import { ReportNotFound } from './report-not-found';
import './report.css';
import './paper-screen.css';

/**
 * The report of a whole paper, reached with any of its tasks: the IELTS writing band or the
 * CEFR level of each task, the way to assess the paper, and each task with its own report.
 */
export default function PaperScreen({ docId }: ScreenProps) {
  const i18n = useI18n();
  const documents = useStore(libraryState, (library) => library.documents);
  const jobs = useStore(assessmentJobs);
  const paperId = documents.find((document) => document.id === docId)?.paper?.id;
  const tasks = paperId ? paperDocuments(paperId, documents) : [];
  const paper = tasks[0]?.paper;
  return (
    <div class="report-screen paper-screen">
      <PaperTopBar i18n={i18n} paper={paper} docId={docId} />
      {paper ? (
        <main class="report-scroll">
          <div class="report-frame">
            <PaperHero i18n={i18n} paper={paper} documents={tasks} />
            <PaperAssessCard i18n={i18n} paper={paper} documents={tasks} jobs={jobs} />
            <section class="paper-tasks-section" aria-labelledby="paper-tasks-title">
              <h2 id="paper-tasks-title" class="paper-section-title">
                {i18n.m.paper.report.tasksTitle}
              </h2>
              <ul class="card paper-task-list">
                {tasks.map((document) => (
                  <PaperTaskRow
                    key={document.id}
                    i18n={i18n}
                    document={document}
                    status={paperTaskStatus(document, jobs)}
                  />
                ))}
              </ul>
            </section>
          </div>
        </main>
      ) : (
        <main class="report-scroll report-empty">
          <ReportNotFound i18n={i18n} />
        </main>
      )}
    </div>
  );
}
