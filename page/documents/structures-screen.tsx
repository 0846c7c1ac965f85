import { useState } from 'preact/hooks';
import { useI18n } from '../i18n/use-i18n';
import { setOverlays } from '../shell/overlays';
import { PageHead } from '../ui/page-head';
import { Segmented } from '../ui/segmented';
import { examIds, type ExamId } from './exams';
import { structures, type Structure } from './structures';
import { StructureCard } from './structures-card';
import './structures-screen.css';

type ExamFilter = ExamId | 'all';

function useStructure(structure: Structure): void {
  setOverlays({
    setup: { exam: structure.exam, task: structure.task, templateId: structure.id, step: 2 },
  });
}

/**
 * The ready structures, filtered by the exam each one belongs to. Choosing one opens the setup
 * dialog at its last step with the structure chosen.
 */
export function StructuresScreen() {
  const i18n = useI18n();
  const { m } = i18n;
  const [exam, setExam] = useState<ExamFilter>('all');
  const options = [
    { value: 'all' as const, label: m.structures.filterAll },
    ...examIds.map((id) => ({ value: id, label: m.exams[id].name })),
  ];
  const shown = structures.filter((structure) => exam === 'all' || structure.exam === exam);
  return (
    <div class="page-frame structures-screen">
      <PageHead title={m.structures.title} subtitle={m.structures.subtitle} />
      <div class="structures-filter enter">
        <Segmented value={exam} options={options} onChange={setExam} label={m.nav.templates} />
      </div>
      <div class="structures-grid">
        {shown.map((structure, order) => (
          <StructureCard
            key={structure.id}
            i18n={i18n}
            structure={structure}
            order={order}
            onUse={useStructure}
          />
        ))}
      </div>
    </div>
  );
}
