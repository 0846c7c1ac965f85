export const window = {
  minimize: 'Minimise',
  maximize: 'Maximise',
  close: 'Close',
};
