import type { ComponentChildren } from 'preact';
import { useRef } from 'preact/hooks';
import { SCREEN_START, useArrivalFocus } from './screen-focus';

/**
 * A screen's one level-1 heading. It takes the focus when the screen arrives, so a keyboard or
 * screen reader user starts reading at the top of the new screen instead of where the old one
 * was; it is not in the Tab order itself.
 */
export function ScreenHeading({
  class: className,
  children,
}: {
  class: string;
  children: ComponentChildren;
}) {
  const heading = useRef<HTMLHeadingElement>(null);
  useArrivalFocus(heading);
  return (
    <h1 ref={heading} class={className} tabIndex={-1} {...{ [SCREEN_START]: '' }}>
      {children}
    </h1>
  );
}
