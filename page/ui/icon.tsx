import type { SVGAttributes } from 'preact';
import { iconPaths, isIconName, missingIconPath } from './icon-paths';

export interface IconProps extends Omit<
  SVGAttributes<SVGSVGElement>,
  'name' | 'size' | 'stroke' | 'class' | 'className'
> {
  /** A name of the icon set; any other name draws an empty square. */
  name: string;
  /** Width and height in pixels. */
  size?: number;
  /** Line width in grid units. */
  stroke?: number;
  class?: string;
  className?: string;
}

/** One icon of the set: decoration only, hidden from assistive technology and never focusable. */
export function Icon({
  name,
  size = 18,
  stroke = 1.7,
  class: extra,
  className,
  ...rest
}: IconProps) {
  const classes = ['icon', extra, className].filter(Boolean).join(' ');
  return (
    <svg
      {...rest}
      class={classes}
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      stroke-width={stroke}
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      <path d={isIconName(name) ? iconPaths[name] : missingIconPath} />
    </svg>
  );
}
