import { installLibraryHooks, libraryDocumentCount } from '../shell/library-hooks';
import { startAutosave } from './autosave';
import { saveLibraryNow } from './library-save';
import { libraryState } from './library-stores';
import { restoreLibrary } from './restore-library';

// Loading this module puts the library in the shell's place: the start sequence restores it,
// the close flow saves it, the sidebar counts its documents, and every change is autosaved.
installLibraryHooks({ restoreLibrary, saveLibraryNow });
libraryState.subscribe(() => libraryDocumentCount.set(libraryState.get().documents.length));
startAutosave();
