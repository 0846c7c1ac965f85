export const window = {
  minimize: 'Minimise',
  maximize: 'Maximise',
  close: 'Close',
  // Shown by the desktop app itself, before the window opens.
  alreadyOpen: 'Inkharbor Writer is already open with this data folder.',
  alreadyOpenDetail:
    'Switch to the window that is open, or close it and start Inkharbor Writer again.\n\nData folder: {folder}',
};
