import type { ComponentChildren } from 'preact';
import './sidebar-layout.css';
import { Sidebar } from './sidebar';
import { TopBar } from './top-bar';

interface SidebarLayoutProps {
  /** The screen shown, so that each screen gets a scroll area of its own that starts at the top. */
  screen: string;
  children?: ComponentChildren;
}

/** The frame of the ordinary screens: the sidebar, and the main column with its title bar. */
export function SidebarLayout({ screen, children }: SidebarLayoutProps) {
  return (
    <div class="sidebar-layout">
      <Sidebar />
      <div class="main-column">
        <TopBar />
        <main key={screen} class="main-scroll">
          {children}
        </main>
      </div>
    </div>
  );
}
