export { Brand } from './brand';
export { useCountUp } from './count-up';
export { Dialog, type DialogProps } from './dialog';
export { DialogHead, type DialogHeadProps } from './dialog-head';
export { Icon, type IconProps } from './icon';
export { iconNames, isIconName, type IconName } from './icon-paths';
export { Mark, type MarkProps, type MarkTone } from './mark';
export {
  Menu,
  type MenuEntry,
  type MenuHeading,
  type MenuItem,
  type MenuProps,
  type MenuSeparator,
} from './menu';
export { useOutsidePress, type InsideElements } from './outside-press';
export { PageHead, type PageHeadProps } from './page-head';
export { isMotionReduced } from './reduced-motion';
export { Segmented, type SegmentedOption, type SegmentedProps } from './segmented';
export { Spinner } from './spinner';
export { Switch, type SwitchProps } from './switch';
export { ToastStack } from './toast-stack';
export {
  dismissToast,
  showToast,
  toasts,
  type Toast,
  type ToastAction,
  type ToastOptions,
  type ToastTone,
} from './toast-store';
export { WindowControlBar, type WindowControlLabels } from './window-control-bar';
export { Wordmark } from './wordmark';
