import type { ComponentChildren } from 'preact';
import './sidebar-layout.css';
import { Sidebar } from './sidebar';
import { TopBar } from './top-bar';

/** The frame of the ordinary screens: the sidebar, and the main column with its title bar. */
export function SidebarLayout({ children }: { children?: ComponentChildren }) {
  return (
    <div class="sidebar-layout">
      <Sidebar />
      <div class="main-column">
        <TopBar />
        <main class="main-scroll">{children}</main>
      </div>
    </div>
  );
}
