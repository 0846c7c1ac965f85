export const structures = {
  title: 'Ready structures',
  subtitle:
    'A shape for the page that examiners expect. You keep your own words; the hints disappear as you write.',
  use: 'Use this structure',
  sections: { one: '{n} part', other: '{n} parts' },
  filterAll: 'All',
};
