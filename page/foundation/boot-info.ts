import type { BootRecord } from './bridge-types';
import { createStore } from './store';

/** The host's boot record: null until start sets it, and null for good when `boot` failed. */
export const bootInfo = createStore<BootRecord | null>(null);
