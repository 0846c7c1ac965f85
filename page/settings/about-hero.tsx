import { bootInfo } from '../foundation/boot-info';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Brand } from '../ui/brand';
import { Mark } from '../ui/mark';
import { ScreenHeading } from '../ui/screen-heading';
import { versionLine } from './version-line';

/** The top of the about screen: the mark, the brand, the headline and the version. */
export function AboutHero() {
  const { m } = useI18n();
  const record = useStore(bootInfo);
  const t = m.about;
  return (
    <header class="about-hero enter">
      <div class="about-mark" aria-hidden="true">
        <Mark size={68} tone="spark" />
      </div>
      <Brand />
      <ScreenHeading class="display about-headline">
        {t.headline} <em>{t.headlineEmphasis}</em>
      </ScreenHeading>
      <p class="about-tagline">{t.tagline}</p>
      <p class="about-version">{versionLine(t.version, record)}</p>
    </header>
  );
}
