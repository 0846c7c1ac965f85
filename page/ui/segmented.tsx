import { Icon } from './icon';

export interface SegmentedOption<V> {
  value: V;
  label: string;
  /** An icon name drawn before the label. */
  icon?: string;
}

export interface SegmentedProps<V> {
  value: V;
  options: readonly SegmentedOption<V>[];
  onChange: (value: V) => void;
  /** The accessible name of the group. */
  label: string;
}

/** A row of buttons of which one, the one whose value equals `value`, is pressed. */
export function Segmented<V extends string | number>({
  value,
  options,
  onChange,
  label,
}: SegmentedProps<V>) {
  return (
    <div class="segmented" role="group" aria-label={label}>
      {options.map((option) => (
        <button
          key={option.value}
          type="button"
          class="segmented-option"
          aria-pressed={option.value === value}
          onClick={() => onChange(option.value)}
        >
          {option.icon ? <Icon name={option.icon} size={15} /> : null}
          {option.label}
        </button>
      ))}
    </div>
  );
}
