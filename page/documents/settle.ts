/** How a host call ended: its value, or the failure it was refused with. */
export type Settled<T> =
  { readonly ok: true; readonly value: T } | { readonly ok: false; readonly error: unknown };

/** Waits for the call and answers how it ended instead of throwing. */
export function settle<T>(call: Promise<T> | (() => Promise<T>)): Promise<Settled<T>> {
  let promise: Promise<T>;
  try {
    promise = typeof call === 'function' ? call() : call;
  } catch (error) {
    return Promise.resolve({ ok: false, error });
  }
  return promise.then(
    (value) => ({ ok: true, value }) as const,
    (error: unknown) => ({ ok: false, error }) as const,
  );
}

/** The last component of a path, as a file manager shows it. */
export function fileNameOf(path: string): string {
  return path.slice(Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}
