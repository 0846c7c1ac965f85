import { Mark } from './mark';
import { Wordmark } from './wordmark';

/** The product's lock-up: the mark, the outlined product word and "Writer" in the display face. */
export function Brand() {
  return (
    <span class="brand">
      <Mark size={24} tone="spark" />
      <span class="brand-name">
        <Wordmark />
        <span class="brand-writer">Writer</span>
      </span>
    </span>
  );
}
