/** A turning ring showing that work is under way; decoration, so it is hidden from assistive technology. */
export function Spinner({ class: extra }: { class?: string }) {
  return <span class={extra ? `spinner ${extra}` : 'spinner'} aria-hidden="true" />;
}
