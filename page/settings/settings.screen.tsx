import { useI18n } from '../i18n/use-i18n';
import { ExamPlanCard } from '../notebook/exam-plan-card';
import { PageHead } from '../ui/page-head';
import { AppearanceCard } from './appearance-card';
import { FeedbackCard } from './feedback-card';
import { FilesCard } from './files-card';
import { SettingsFooter } from './settings-footer';
import { WritingCard } from './writing-card';
import './settings.css';

/**
 * The settings screen. It keeps no state of its own: every control shows the preferences store,
 * so a change made anywhere else shows here at once, and every change applies immediately.
 */
export default function SettingsScreen() {
  const { m } = useI18n();
  return (
    <div class="page-frame settings-screen">
      <PageHead title={m.settings.title} subtitle={m.settings.subtitle} />
      <div class="settings-cards">
        <AppearanceCard />
        <WritingCard />
        <ExamPlanCard />
        <FeedbackCard />
        <FilesCard />
      </div>
      <SettingsFooter />
    </div>
  );
}
