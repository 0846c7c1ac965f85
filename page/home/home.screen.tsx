import { libraryState } from '../documents';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { ContinueCard } from './continue-card';
import { draftEntries, entriesByRecency } from './draft-entries';
import { HomeHead } from './home-head';
import { byRecency } from './latest-result';
import { PracticePaths } from './practice-paths';
import { ProgressCard } from './progress-card';
import { ReadyStructures } from './ready-structures';
import { RecentDrafts } from './recent-drafts';
import { WelcomeCard } from './welcome-card';
import { PlanCard } from '../notebook/plan-card';
import { TrendsCard } from '../notebook/trends-card';
import '../notebook/learning.css';
import './home.css';
import './draft-parts.css';

/**
 * The first screen: a greeting with today's words, the draft to continue and the week's
 * progress (or a welcome for an empty library), then the ways into a new session.
 */
export default function HomeScreen() {
  const i18n = useI18n();
  const library = useStore(libraryState);
  const recent = byRecency(library.documents);
  const newest = recent[0];
  return (
    <div class="page-frame home-screen">
      <HomeHead i18n={i18n} activity={library.activity} />
      {newest ? (
        <div class="home-top">
          <ContinueCard i18n={i18n} document={newest} />
          <ProgressCard i18n={i18n} library={library} />
        </div>
      ) : (
        <WelcomeCard i18n={i18n} />
      )}
      {newest ? (
        <div class="home-learning">
          <PlanCard i18n={i18n} library={library} />
          <TrendsCard i18n={i18n} library={library} />
        </div>
      ) : null}
      <PracticePaths i18n={i18n} />
      <div class={newest ? 'home-bottom' : 'home-bottom single'}>
        <ReadyStructures i18n={i18n} />
        {newest ? (
          <RecentDrafts i18n={i18n} recent={entriesByRecency(draftEntries(library.documents))} />
        ) : null}
      </div>
    </div>
  );
}
