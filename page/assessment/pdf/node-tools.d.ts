// The few Node functions the PDF tests use to write files and run poppler's tools. The page is
// typed for the web view only, so the tests declare what they borrow from Node themselves.
declare module 'node:fs' {
  export function readFileSync(path: string): Uint8Array;
  export function writeFileSync(path: string, data: Uint8Array | string): void;
  export function mkdtempSync(prefix: string): string;
  export function existsSync(path: string): boolean;
  export function rmSync(path: string, options: { recursive: boolean; force: boolean }): void;
}
declare module 'node:child_process' {
  export function execFileSync(
    file: string,
    args: readonly string[],
    options: { encoding: 'utf8' },
  ): string;
}
declare module 'node:os' {
  export function tmpdir(): string;
}
