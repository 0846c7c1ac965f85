import { catalogStore } from '../i18n/catalog-store';
import { libraryLoaded } from './library-stores';

/** The window event by which the host hands over a document that a later start was given. */
export const OPEN_DOCUMENT_EVENT = 'inkharbor:open-document';

function pageIsReady(): boolean {
  return libraryLoaded.get() && catalogStore.get() !== null;
}

/**
 * Resolves once the library is in memory and a catalog is loaded. A document opened before that
 * would be swept away by the library being restored, and could not tell the writer of a failure.
 */
export function whenPageReady(): Promise<void> {
  if (pageIsReady()) return Promise.resolve();
  return new Promise((resolve) => {
    const check = () => {
      if (!pageIsReady()) return;
      stopLibrary();
      stopCatalog();
      resolve();
    };
    const stopLibrary = libraryLoaded.subscribe(check);
    const stopCatalog = catalogStore.subscribe(check);
  });
}

/**
 * Opens every document the host hands over: a later start of the app on the same data
 * directory, such as a file manager opening a manuscript, passes its path here instead of
 * opening a second window. The event's detail is checked, since anything in the page could
 * dispatch it. A path taken cancels the event: the host offers it again until some page has
 * taken it, so none is lost while the page is still loading. Answers how to stop listening.
 */
export function listenForHandedOverDocuments(
  open: (path: string) => Promise<void>,
  target: EventTarget = window,
): () => void {
  const onOpen = (event: Event) => {
    const path = (event as CustomEvent<unknown>).detail;
    if (typeof path !== 'string' || path === '') return;
    event.preventDefault();
    void whenPageReady().then(() => open(path));
  };
  target.addEventListener(OPEN_DOCUMENT_EVENT, onOpen);
  return () => target.removeEventListener(OPEN_DOCUMENT_EVENT, onOpen);
}
