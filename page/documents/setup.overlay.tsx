import { useEffect, useRef, useState } from 'preact/hooks';
import type { Catalog } from '../i18n/catalog-types';
import { useI18n } from '../i18n/use-i18n';
import { setOverlays, type SetupSeed } from '../shell/overlays';
import type { OverlayProps } from '../shell/view-registry';
import { Dialog } from '../ui/dialog';
import { DialogHead } from '../ui/dialog-head';
import { SetupExams } from './setup-exams';
import { SetupFooter } from './setup-footer';
import { SetupForm } from './setup-form';
import { SetupFormats } from './setup-formats';
import { SetupPaperForm } from './setup-paper-form';
import { startSession } from './setup-start';
import {
  chooseExam,
  choosePaper,
  chooseTask,
  initialSetup,
  nextStep,
  previousStep,
  returnToStep,
  type SetupState,
} from './setup-state';
import { SetupTicket } from './setup-ticket';
import './setup.css';

const close = () => setOverlays({ setup: null });

function StepContent({
  state,
  onChange,
}: {
  state: SetupState;
  onChange: (next: SetupState) => void;
}) {
  const i18n = useI18n();
  if (state.step === 0) {
    return (
      <SetupExams
        i18n={i18n}
        current={state.exam}
        onChoose={(exam) => onChange(chooseExam(state, exam))}
      />
    );
  }
  if (state.step === 1) {
    return (
      <SetupFormats
        i18n={i18n}
        exam={state.exam}
        current={state.task}
        paper={state.paper}
        onChoose={(task) => onChange(chooseTask(state, task))}
        onChoosePaper={() => onChange(choosePaper(state))}
      />
    );
  }
  if (state.paper) return <SetupPaperForm i18n={i18n} state={state} onChange={onChange} />;
  return <SetupForm i18n={i18n} state={state} onChange={onChange} />;
}

function stepTexts(state: SetupState, m: Catalog): [string, string] {
  const { setup } = m;
  if (state.step === 0) return [setup.testQuestion, setup.testHint];
  if (state.step === 1) return [setup.formatQuestion, setup.formatHint];
  return [setup.sessionQuestion, setup.sessionHint];
}

/**
 * "New writing session": the test, the format, then the question and pace, with a ticket that
 * sums up the choices. Every new document except the example essay starts here.
 */
export default function SetupDialog({ value: seed }: OverlayProps<SetupSeed>) {
  const i18n = useI18n();
  const { m } = i18n;
  const [state, setState] = useState(() => initialSetup(seed));

  // Opening the dialog again while it is open (Ctrl+N, another "New session") starts afresh.
  const openedWith = useRef(seed);
  useEffect(() => {
    if (seed === openedWith.current) return;
    openedWith.current = seed;
    setState(initialSetup(seed));
  }, [seed]);

  const [heading, hint] = stepTexts(state, m);
  return (
    <Dialog label={m.setup.title} width={940} onClose={close} className="setup-dialog">
      <div class="setup-layout">
        <SetupTicket
          i18n={i18n}
          state={state}
          onReturn={(step) => setState(returnToStep(state, step))}
        />
        <section class="setup-main">
          <DialogHead title={heading} subtitle={hint} onClose={close} />
          <div class="dialog-body setup-body" key={state.step}>
            <StepContent state={state} onChange={setState} />
          </div>
          <SetupFooter
            i18n={i18n}
            state={state}
            onCancel={close}
            onBack={() => setState(previousStep(state))}
            onNext={() => setState(nextStep(state))}
            onStart={() => startSession(state)}
          />
        </section>
      </div>
    </Dialog>
  );
}
