export const splash = {
  skip: 'Press any key to skip',
};
