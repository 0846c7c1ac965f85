export const nav = {
  home: 'Home',
  drafts: 'Drafts',
  templates: 'Structures',
  mistakes: 'My mistakes',
  settings: 'Settings',
  about: 'About',
  newSession: 'New session',
  commands: 'Commands',
  themeLight: 'Light theme',
  themeDark: 'Dark theme',
};
