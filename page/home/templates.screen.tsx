// The shell finds its screens by file name; the structures screen belongs with the structures
// themselves, and this file only gives it the name the navigation uses.
export { StructuresScreen as default } from '../documents/structures-screen';
