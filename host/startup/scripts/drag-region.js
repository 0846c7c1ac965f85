// Lets the page's title bars move the window: a primary press on an element marked
// data-drag-region, or on anything inside it that is not itself clickable (a logo, a title),
// starts a move, and the second press of a double click toggles maximize. Buttons, fields,
// links and editable text inside a drag region keep their own behaviour.
(() => {
  const handler = window.webkit.messageHandlers.inkharbor;
  const windowOp = (name) => handler.postMessage(JSON.stringify({ kind: 'window', name, args: null }));
  const clickableTags = new Set(['A', 'BUTTON', 'INPUT', 'SELECT', 'TEXTAREA', 'LABEL', 'SUMMARY', 'OPTION']);
  const clickableRoles = new Set(['button', 'link', 'menuitem', 'tab', 'checkbox', 'radio', 'switch', 'option']);
  const isClickable = (element) => {
    if (clickableTags.has(element.tagName) || element.isContentEditable) return true;
    const tabIndex = element.getAttribute('tabindex');
    if (tabIndex !== null && tabIndex.trim() !== '-1') return true;
    return clickableRoles.has(element.getAttribute('role') || '');
  };
  const isDragRegion = (element) => element.hasAttribute('data-drag-region');
  // Walking outward from the pressed element, the first drag region wins unless something
  // clickable comes before it.
  const pressedInDragRegion = (target) => {
    for (let element = target; element; element = element.parentElement) {
      if (isDragRegion(element)) return true;
      if (isClickable(element)) return false;
    }
    return false;
  };
  document.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || !(event.target instanceof Element)) return;
    if (!pressedInDragRegion(event.target)) return;
    event.preventDefault();
    windowOp(event.detail === 2 ? 'toggle_maximize' : 'start_dragging');
  });
})();
