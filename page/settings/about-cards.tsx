import { hostBridge } from '../foundation/host-bridge';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { ShortcutKeys } from './shortcut-keys';

/** The maker's website, opened in the desktop's browser. */
export const MAKER_WEBSITE = 'https://inkharbor.uz/';

function openWebsite(event: MouseEvent): void {
  event.preventDefault();
  void hostBridge.openUrl(MAKER_WEBSITE).catch(() => undefined);
}

export function WhatCard() {
  const { m } = useI18n();
  return (
    <section class="card pad about-card">
      <h2 class="about-card-title">{m.about.whatTitle}</h2>
      <ul class="about-what">
        {m.about.what.map((line) => (
          <li key={line}>
            <Icon name="check" size={16} />
            <span>{line}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

export function ShortcutsCard() {
  const { m } = useI18n();
  return (
    <section class="card pad about-card">
      <h2 class="about-card-title">{m.about.shortcutsTitle}</h2>
      <dl class="about-shortcuts">
        {m.about.shortcuts.map(([keys, action]) => (
          <div key={keys} class="about-shortcut">
            <dt>{action}</dt>
            <dd>
              <ShortcutKeys keys={keys} />
            </dd>
          </div>
        ))}
      </dl>
    </section>
  );
}

export function PrivacyCard() {
  const { m } = useI18n();
  return (
    <section class="card pad about-card">
      <h2 class="about-card-title">{m.about.privacyTitle}</h2>
      <p class="about-privacy">{m.about.privacy}</p>
    </section>
  );
}

export function CreditsCard() {
  const { m } = useI18n();
  return (
    <section class="card pad about-card">
      <h2 class="about-card-title">{m.about.creditsTitle}</h2>
      <p class="about-credits">{m.about.credits}</p>
      <a class="about-website" href={MAKER_WEBSITE} onClick={openWebsite}>
        {m.about.website}
      </a>
    </section>
  );
}
