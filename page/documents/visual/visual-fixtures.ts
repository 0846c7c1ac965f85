import type { ChartVisual, MapsVisual, ProcessVisual } from './visual-record';

// Small visuals of every kind for the tests.

export const barFixture: ChartVisual = {
  kind: 'bar',
  title: 'Visitors to a museum',
  units: 'thousands',
  categories: ['2020', '2021', '2022'],
  series: [
    { name: 'Adults', values: [10, 12.5, 15] },
    { name: 'Children', values: [4, -2, 9] },
  ],
};

export const pieFixture: ChartVisual = {
  kind: 'pie',
  title: 'How students travel',
  units: '%',
  categories: ['Bus', 'Metro', 'On foot'],
  series: [{ name: '2024', values: [45, 40, 15] }],
};

export const processFixture: ProcessVisual = {
  kind: 'process',
  title: 'Making bread',
  steps: [
    { label: 'Flour and water mixed', detail: '' },
    { label: 'Dough left to rise', detail: '2 hours' },
    { label: 'Loaves baked', detail: '220°C' },
  ],
  cycle: false,
};

export const mapsFixture: MapsVisual = {
  kind: 'maps',
  title: 'A village in 1990 and today',
  before: {
    label: '1990',
    places: [
      { id: 'farm', name: 'Farmland', kind: 'green', x: 0, y: 0, w: 40, h: 30 },
      { id: 'school', name: 'School', kind: 'building', x: 70, y: 70, w: 20, h: 20 },
      { id: 'shop', name: 'Shop', kind: 'building', x: 40, y: 40, w: 20, h: 20 },
      { id: 'pond', name: 'Pond', kind: 'water', x: 5, y: 70, w: 20, h: 20 },
      { id: 'field', name: 'Sports field', kind: 'open', x: 70, y: 5, w: 20, h: 20 },
    ],
  },
  after: {
    label: 'Today',
    places: [
      { id: 'farm', name: 'Housing', kind: 'building', x: 0, y: 0, w: 40, h: 30 },
      { id: 'school', name: 'School', kind: 'building', x: 70, y: 60, w: 25, h: 30 },
      { id: 'shop', name: 'Shop', kind: 'building', x: 5, y: 40, w: 20, h: 20 },
      { id: 'field', name: 'Sports field', kind: 'open', x: 70, y: 5, w: 20, h: 20 },
      { id: 'clinic', name: 'Clinic', kind: 'building', x: 40, y: 75, w: 15, h: 15 },
    ],
  },
};
