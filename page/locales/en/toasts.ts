export const toasts = {
  saved: 'Saved',
  saveFailed: 'Couldn’t save. Your text is still here — try Save as.',
  linked: 'Linked to {file}',
  opened: 'Opened {file}',
  openFailed: 'That file isn’t an Inkharbor Writer manuscript.',
  duplicated: 'Draft duplicated',
  applied: 'Correction applied',
  exampleAdded: 'Example essay added',
  noFolder: 'The folder opens in the desktop app.',
  libraryUnreadable: 'Your library could not be read.',
  libraryKeptAside:
    'Your library could not be read. It was kept aside in the data folder as {file}.',
  showFolder: 'Show folder',
};
