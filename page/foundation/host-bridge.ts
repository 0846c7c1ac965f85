import type { HostBridge } from './bridge-types';
import { findHost } from './host-api';
import { createHostModeBridge } from './host-mode-bridge';
import { createPreviewBridge } from './preview-bridge';

export type * from './bridge-types';

// The host defines its page interface before any page script runs, so looking once, when this
// module loads, decides the mode for the whole life of the page.
const host = findHost();

/** True inside the host's web view; false in the browser preview. */
export const isHostMode: boolean = host !== null;

/** The page's one way to reach the host: one operation per host command. */
export const hostBridge: HostBridge = host ? createHostModeBridge(host) : createPreviewBridge();
