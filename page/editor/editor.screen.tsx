import { libraryState } from '../documents/library-stores';
import { useStore } from '../foundation/use-store';
import { LoadingView } from '../shell/loading-view';
import type { ScreenProps } from '../shell/view-registry';
import { EditorView } from './editor-view';

/**
 * The editor screen for the route's document. A document the library does not hold (still
 * loading, or just deleted) shows the busy indicator; each document opens afresh.
 */
export default function EditorScreen({ docId }: ScreenProps) {
  const document = useStore(libraryState).documents.find((record) => record.id === docId);
  if (!document) return <LoadingView whole />;
  return <EditorView key={document.id} document={document} />;
}
