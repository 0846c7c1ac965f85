/** A small arrow pointing on, for rows that open something. Decoration only. */
export function ArrowMark() {
  return (
    <svg class="arrow-mark" width="16" height="16" viewBox="0 0 24 24" aria-hidden="true">
      <path
        d="M5 12h14M13 6l6 6-6 6"
        fill="none"
        stroke="currentColor"
        stroke-width="1.8"
        stroke-linecap="round"
        stroke-linejoin="round"
      />
    </svg>
  );
}
