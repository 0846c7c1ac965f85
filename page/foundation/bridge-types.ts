/** The host's boot record, as the page reads it. */
export interface BootRecord {
  version: string;
  platform: string;
  os: string;
  arch: string;
  data_dir: string;
  library_path: string;
  /** A manuscript path given on the command line, opened at start. */
  open_path: string | null;
  /** A centre address the app was started with, taken while the preferences hold none. */
  centre_address: string | null;
}

/** The kinds of file the host can save; each has its own dialog filter and extension. */
export type SaveKind = 'writer' | 'pdf' | 'html' | 'txt';

/** Dialog texts, already localized by the caller, and whether to show the file afterwards. */
export interface SaveOptions {
  title: string;
  label: string;
  reveal?: boolean;
}

export interface OpenOptions {
  title: string;
  label: string;
}

/** A manuscript file as read from disk: its path and its whole text. */
export interface ManuscriptRead {
  path: string;
  text: string;
}

export type CentreMethod = 'GET' | 'POST';

export interface CentreOptions {
  /** Sent as the JSON request body when given and not null. */
  body?: unknown;
  /** Sent as the `Idempotency-Key` header when given and not null. */
  idempotency?: string | null;
}

/** The centre's answer: the HTTP status and the parsed JSON body, or null. */
export interface CentreAnswer {
  status: number;
  body: unknown;
}

/**
 * One operation per host command. In host mode a rejection carries the host's error value
 * unchanged; the bridge neither retries nor translates.
 */
export interface HostBridge {
  boot(): Promise<BootRecord>;
  loadLibrary(): Promise<string | null>;
  saveLibrary(contents: string): Promise<void>;
  /**
   * Keeps the stored library aside, before any save replaces it, because the page could not
   * read it. Resolves with the name the copy was kept under, or null when there was nothing
   * to keep.
   */
  keepLibraryAside(): Promise<string | null>;
  openDataDir(): Promise<void>;
  saveText(
    kind: SaveKind,
    name: string,
    text: string,
    options: SaveOptions,
  ): Promise<string | null>;
  saveBytes(
    kind: SaveKind,
    name: string,
    bytes: Uint8Array<ArrayBuffer>,
    options: SaveOptions,
  ): Promise<string | null>;
  openWriter(options: OpenOptions): Promise<ManuscriptRead | null>;
  readWriter(path: string): Promise<ManuscriptRead>;
  writeLinked(path: string, text: string): Promise<void>;
  reveal(path: string): Promise<void>;
  openUrl(url: string): Promise<void>;
  centre(method: CentreMethod, url: string, options?: CentreOptions): Promise<CentreAnswer>;
  ready(): Promise<void>;
}
