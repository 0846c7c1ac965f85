/** Page measures in PDF points: an A4 portrait page with one text column. */
export const PAGE_WIDTH = 595.28;
export const PAGE_HEIGHT = 841.89;
export const COLUMN_X = 58;
export const COLUMN_WIDTH = 479.28;
export const COLUMN_RIGHT = COLUMN_X + COLUMN_WIDTH;
/** Where the first line of a new page hangs from. */
export const COLUMN_TOP = 777.89;
/** No line may sit below this height; a block that would reach below it starts a new page. */
export const COLUMN_BOTTOM = 70;
export const FOOTER_RULE_Y = 44;
export const FOOTER_TEXT_Y = 27;
