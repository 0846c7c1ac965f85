import type { I18n } from '../i18n/bind-i18n';
import { navigate } from '../shell/route';
import { Icon } from '../ui/icon';
import { ScreenHeading } from '../ui/screen-heading';

/** What the report screen shows when its draft or its assessment is no longer there. */
export function ReportNotFound({ i18n }: { i18n: I18n }) {
  const { m } = i18n;
  return (
    <div class="report-not-found enter" role="status">
      <span class="report-not-found-icon">
        <Icon name="search" size={26} />
      </span>
      <ScreenHeading class="report-not-found-title display">{m.report.notFound}</ScreenHeading>
      <button type="button" class="btn primary" onClick={() => navigate({ screen: 'home' })}>
        <Icon name="arrowLeft" size={17} />
        {m.common.back}
      </button>
    </div>
  );
}
