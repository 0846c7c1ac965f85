import { AboutHero } from './about-hero';
import { CreditsCard, PrivacyCard, ShortcutsCard, WhatCard } from './about-cards';
import './about.css';

/** The about screen: what the application is, its shortcuts, its privacy promise and its credits. */
export default function AboutScreen() {
  return (
    <div class="page-frame about-screen">
      <AboutHero />
      <div class="about-grid enter">
        <WhatCard />
        <ShortcutsCard />
        <PrivacyCard />
        <CreditsCard />
      </div>
    </div>
  );
}
