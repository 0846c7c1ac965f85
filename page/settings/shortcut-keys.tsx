/**
 * Keys as key caps: "Ctrl Shift S" becomes three caps. A "/" between alternatives, as in
 * "Ctrl B / I / U", is a plain separator, not a key.
 */
export function ShortcutKeys({ keys }: { keys: string }) {
  const parts = keys.split(' ').filter((part) => part !== '');
  return (
    <span class="shortcut-keys">
      {parts.map((part, index) =>
        part === '/' ? (
          <span key={index} class="shortcut-or">
            /
          </span>
        ) : (
          <kbd key={index}>{part}</kbd>
        ),
      )}
    </span>
  );
}
