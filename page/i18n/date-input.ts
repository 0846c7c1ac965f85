/** Milliseconds since the epoch, or anything the Date constructor accepts. */
export type DateInput = number | string | Date;

export function toDate(input: DateInput): Date {
  return input instanceof Date ? input : new Date(input);
}
