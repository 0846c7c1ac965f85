import type { Activity } from '../documents/document-record';
import { streakDays, wordsToday } from '../documents/activity';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { PageHead } from '../ui/page-head';
import { greetingWord } from './greeting';

/** The top of home: today's date, a greeting for the time of day, today's words and the streak. */
export function HomeHead({ i18n, activity }: { i18n: I18n; activity: Activity }) {
  const { m } = i18n;
  const now = new Date();
  const today = wordsToday(activity, now.getTime());
  const streak = streakDays(activity, now.getTime());
  const greeting = m.home[greetingWord(now.getHours())];
  return (
    <PageHead
      eyebrow={i18n.date(now)}
      title={i18n.fmt(m.home.greeting, { greeting })}
      subtitle={
        <span class="home-today">
          <span>{today > 0 ? i18n.plural(m.home.todayWords, today) : m.home.noWordsToday}</span>
          {streak > 0 ? (
            <span class="home-streak">
              <Icon name="flame" size={16} />
              {i18n.plural(m.home.streak, streak)}
            </span>
          ) : null}
        </span>
      }
    />
  );
}
