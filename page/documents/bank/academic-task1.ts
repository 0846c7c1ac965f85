import type {
  ChartKind,
  ChartVisual,
  MapPlace,
  PlaceKind,
  ProcessVisual,
} from '../visual/visual-record';
import type { BankQuestion, QuestionTopic } from './bank-record';

// IELTS Academic Task 1: each question a visual and the words the exam sets above it. The
// figures are invented for practice and describe no real survey.

/** The instruction under every Academic Task 1 question, in the exam's own words. */
export const SUMMARISE =
  'Summarise the information by selecting and reporting the main features, and make comparisons where relevant.';

function chart(
  kind: ChartKind,
  title: string,
  units: string,
  categories: string[],
  series: Record<string, number[]>,
): ChartVisual {
  return {
    kind,
    title,
    units,
    categories,
    series: Object.entries(series).map(([name, values]) => ({ name, values })),
  };
}

function process(title: string, steps: [string, string?][], cycle = false): ProcessVisual {
  return {
    kind: 'process',
    title,
    steps: steps.map(([label, detail = '']) => ({ label, detail })),
    cycle,
  };
}

function place(
  id: string,
  name: string,
  kind: PlaceKind,
  [x, y, w, h]: [number, number, number, number],
): MapPlace {
  return { id, name, kind, x, y, w, h };
}

function question(
  id: string,
  topic: QuestionTopic,
  opening: string,
  visual: BankQuestion['visual'] & object,
): BankQuestion {
  return { id, type: visual.kind, topic, text: `${opening} ${SUMMARISE}`, visual };
}

const bars: BankQuestion[] = [
  question(
    'a1-bar-internet',
    'technology',
    'The chart below shows the percentage of households with internet access in three countries in 2000, 2010 and 2020.',
    chart(
      'bar',
      'Households with internet access, 2000–2020',
      '%',
      ['Uzbekistan', 'Kazakhstan', 'Turkey'],
      { '2000': [2, 3, 7], '2010': [21, 31, 42], '2020': [76, 86, 90] },
    ),
  ),
  question(
    'a1-bar-student-week',
    'education',
    'The bar chart below shows the average number of hours per week that secondary school students in one city spent on four activities in 2014 and 2024.',
    chart(
      'bar',
      'Students’ weekly hours on four activities',
      'hours per week',
      ['Homework', 'Sport', 'Social media', 'Reading for pleasure'],
      { '2014': [9, 5, 4, 3.5], '2024': [7.5, 4, 11, 2] },
    ),
  ),
  question(
    'a1-bar-waste',
    'environment',
    'The bar chart below compares the amount of household waste that was recycled, burned or sent to landfill in four districts of a city in 2023.',
    chart(
      'bar',
      'What happened to household waste in four districts, 2023',
      'thousand tonnes',
      ['North', 'South', 'East', 'West'],
      { Recycled: [12, 8, 15, 6], Burned: [4, 10, 2, 7], Landfill: [20, 25, 14, 30] },
    ),
  ),
  question(
    'a1-bar-exercise',
    'health',
    'The bar chart below shows the percentage of men and women in five age groups who did at least 30 minutes of exercise a day in one country in 2022.',
    chart(
      'bar',
      'Adults exercising at least 30 minutes a day, 2022',
      '%',
      ['16–24', '25–34', '35–49', '50–64', '65+'],
      { Men: [58, 46, 38, 30, 22], Women: [49, 41, 36, 33, 25] },
    ),
  ),
];

const lines: BankQuestion[] = [
  question(
    'a1-line-transport',
    'transport',
    'The graph below shows the number of passengers who used three forms of public transport in a city between 2000 and 2024.',
    chart(
      'line',
      'Passengers on public transport, 2000–2024',
      'millions of passengers',
      ['2000', '2004', '2008', '2012', '2016', '2020', '2024'],
      {
        Metro: [38, 42, 47, 55, 70, 52, 96],
        Bus: [120, 118, 110, 104, 96, 60, 88],
        Tram: [22, 20, 15, 11, 6, 2, 0],
      },
    ),
  ),
  question(
    'a1-line-temperature',
    'environment',
    'The graph below shows the average monthly temperature in two cities, one far inland and one on the coast.',
    chart(
      'line',
      'Average monthly temperature in two cities',
      '°C',
      ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'],
      {
        'Inland city': [-2, 1, 8, 15, 21, 27, 30, 28, 22, 14, 6, 0],
        'Coastal city': [9, 10, 12, 14, 17, 20, 23, 24, 22, 18, 14, 11],
      },
    ),
  ),
  question(
    'a1-line-ownership',
    'technology',
    'The graph below shows the percentage of households in one country that owned a car, a computer and a smartphone between 2005 and 2025.',
    chart(
      'line',
      'Households owning a car, a computer and a smartphone',
      '%',
      ['2005', '2010', '2015', '2020', '2025'],
      {
        Car: [21, 25, 30, 34, 37],
        Computer: [8, 19, 31, 38, 41],
        Smartphone: [0, 12, 55, 81, 93],
      },
    ),
  ),
  question(
    'a1-line-fruit',
    'economy',
    'The graph below shows the amount of three kinds of fruit that a farming region exported between 2016 and 2024.',
    chart(
      'line',
      'Fruit exported by a farming region, 2016–2024',
      'thousand tonnes',
      ['2016', '2018', '2020', '2022', '2024'],
      {
        Grapes: [40, 55, 48, 72, 90],
        Apricots: [25, 30, 38, 35, 51],
        Melons: [18, 17, 22, 30, 29],
      },
    ),
  ),
];

const pies: BankQuestion[] = [
  question(
    'a1-pie-student-travel',
    'transport',
    'The pie charts below show how students at one university travelled to their classes in 2010 and 2024.',
    chart(
      'pie',
      'How students travelled to university',
      '%',
      ['Bus', 'Metro', 'Car', 'On foot', 'Bicycle'],
      { '2010': [40, 25, 15, 18, 2], '2024': [28, 42, 10, 12, 8] },
    ),
  ),
  question(
    'a1-pie-family-budget',
    'economy',
    'The pie chart below shows how an average family in one country spent its monthly income in 2023.',
    chart(
      'pie',
      'Monthly spending of an average family, 2023',
      '%',
      ['Food', 'Housing', 'Transport', 'Education', 'Clothing', 'Health', 'Other'],
      { '': [38, 22, 11, 9, 8, 5, 7] },
    ),
  ),
  question(
    'a1-pie-electricity',
    'environment',
    'The pie charts below show the sources of electricity in one country in 2000 and 2020.',
    chart(
      'pie',
      'Sources of electricity, 2000 and 2020',
      '%',
      ['Gas', 'Hydropower', 'Coal', 'Solar', 'Wind', 'Other'],
      { '2000': [74, 18, 6, 0, 0, 2], '2020': [58, 16, 8, 12, 4, 2] },
    ),
  ),
  question(
    'a1-pie-library',
    'culture',
    'The pie charts below show the main reasons why people in three age groups used a public library in 2024.',
    chart(
      'pie',
      'Main reason for visiting a public library, 2024',
      '%',
      ['Studying', 'Borrowing books', 'Internet access', 'Events', 'Other'],
      {
        'Under 18': [48, 22, 15, 10, 5],
        '18–40': [30, 28, 25, 7, 10],
        'Over 40': [12, 51, 9, 18, 10],
      },
    ),
  ),
];

const tables: BankQuestion[] = [
  question(
    'a1-table-tourists',
    'travel',
    'The table below shows how many tourists visited four cities in 2015 and 2023.',
    chart(
      'table',
      'Tourists visiting four cities',
      'millions',
      ['Samarkand', 'Bukhara', 'Khiva', 'Tashkent'],
      { '2015': [1.1, 0.8, 0.4, 1.6], '2023': [2.9, 1.7, 1.2, 2.4] },
    ),
  ),
  question(
    'a1-table-schools',
    'education',
    'The table below gives information about the number of students, teachers and computers in four schools in 2024.',
    chart(
      'table',
      'Students, teachers and computers in four schools, 2024',
      '',
      ['Sunrise School', 'Riverside School', 'Central Lyceum', 'Hillside School'],
      {
        Students: [820, 540, 1150, 390],
        Teachers: [48, 35, 71, 30],
        Computers: [60, 25, 140, 38],
      },
    ),
  ),
  question(
    'a1-table-prices',
    'economy',
    'The table below shows the average price of five everyday items in one city in 2015, 2020 and 2025.',
    chart(
      'table',
      'Average price of five everyday items',
      'US dollars',
      ['Loaf of bread', 'Milk (1 litre)', 'Rice (1 kg)', 'Bus ticket', 'Cinema ticket'],
      {
        '2015': [0.2, 0.6, 0.9, 0.1, 2.5],
        '2020': [0.25, 0.75, 1.1, 0.15, 3],
        '2025': [0.35, 0.9, 1.2, 0.2, 4],
      },
    ),
  ),
  question(
    'a1-table-news',
    'media',
    'The table below shows the percentage of people in four age groups who used three sources of news at least once a week in 2024.',
    chart(
      'table',
      'Weekly use of three sources of news, by age, 2024',
      '%',
      ['18–29', '30–44', '45–59', '60 and over'],
      {
        'Printed newspaper': [6, 12, 25, 48],
        'News websites': [38, 52, 44, 21],
        'Social media': [81, 64, 41, 19],
      },
    ),
  ),
];

const processes: BankQuestion[] = [
  question(
    'a1-process-tea',
    'food',
    'The diagram below shows how tea is produced.',
    process('How tea is produced', [
      ['Leaves picked by hand'],
      ['Leaves withered', '12–18 hours'],
      ['Leaves rolled'],
      ['Leaves oxidised', '1–3 hours'],
      ['Leaves dried', 'at about 120°C'],
      ['Tea sorted and packed'],
    ]),
  ),
  question(
    'a1-process-silk-moth',
    'science',
    'The diagram below shows the life cycle of the silk moth.',
    process(
      'The life cycle of the silk moth',
      [
        ['Eggs laid on mulberry leaves', '300–500 eggs'],
        ['Larvae hatch', 'after about 10 days'],
        ['Silkworms feed on leaves', '4–6 weeks'],
        ['Cocoon spun from silk thread', '3–4 days'],
        ['Moth develops inside the cocoon', '2–3 weeks'],
        ['Adult moth comes out'],
      ],
      true,
    ),
  ),
  question(
    'a1-process-water',
    'cities',
    'The diagram below shows how drinking water is supplied to a town.',
    process('Supplying drinking water to a town', [
      ['Water stored in a reservoir'],
      ['Large objects screened out'],
      ['Chemicals added', 'small particles clump together'],
      ['Particles settle in a tank'],
      ['Water passed through sand filters'],
      ['Chlorine added', 'kills bacteria'],
      ['Water held in a storage tank'],
      ['Piped to homes and businesses'],
    ]),
  ),
  question(
    'a1-process-bottles',
    'environment',
    'The diagram below shows how plastic bottles are recycled.',
    process(
      'Recycling plastic bottles',
      [
        ['Bottles collected from homes'],
        ['Sorted by type and colour'],
        ['Crushed into blocks'],
        ['Washed and cut into flakes'],
        ['Melted into small pellets'],
        ['Pellets made into new products', 'clothing, bottles, boxes'],
        ['New products sold and used'],
      ],
      true,
    ),
  ),
];

const maps: BankQuestion[] = [
  question(
    'a1-maps-town-centre',
    'cities',
    'The maps below show the centre of a town in 2005 and today.',
    {
      kind: 'maps',
      title: 'A town centre in 2005 and today',
      before: {
        label: '2005',
        places: [
          place('square', 'Market square', 'open', [30, 4, 34, 28]),
          place('main', 'Main Street', 'road', [0, 36, 100, 9]),
          place('shops', 'Small shops', 'building', [4, 50, 30, 16]),
          place('bus', 'Bus station', 'building', [38, 50, 26, 16]),
          place('parking', 'Car park', 'open', [68, 50, 28, 16]),
          place('river-street', 'River Street', 'road', [0, 70, 100, 9]),
          place('river', 'River', 'water', [0, 84, 100, 16]),
        ],
      },
      after: {
        label: 'Today',
        places: [
          place('square', 'Plaza with fountain', 'open', [30, 4, 34, 28]),
          place('bus', 'Bus station', 'building', [68, 4, 28, 24]),
          place('main', 'Main Street', 'road', [0, 36, 100, 9]),
          place('shops', 'Shopping centre', 'building', [4, 50, 30, 16]),
          place('parking', 'Park', 'green', [68, 50, 28, 16]),
          place('river-street', 'River Street', 'road', [0, 70, 100, 9]),
          place('river', 'River', 'water', [0, 84, 100, 16]),
        ],
      },
    },
  ),
  question('a1-maps-village', 'community', 'The maps below show a village in 1995 and today.', {
    kind: 'maps',
    title: 'A village in 1995 and today',
    before: {
      label: '1995',
      places: [
        place('farm', 'Farmland', 'green', [2, 2, 44, 38]),
        place('orchard', 'Apricot orchard', 'green', [50, 2, 32, 38]),
        place('road', 'Main road', 'road', [0, 44, 84, 9]),
        place('school', 'Primary school', 'building', [4, 58, 26, 18]),
        place('shop', 'Shop', 'building', [34, 58, 16, 14]),
        place('houses', 'Houses', 'building', [56, 58, 26, 36]),
        place('river', 'River', 'water', [86, 0, 14, 100]),
      ],
    },
    after: {
      label: 'Today',
      places: [
        place('farm', 'Housing estate', 'building', [2, 2, 44, 38]),
        place('orchard', 'Apricot orchard', 'green', [50, 2, 32, 38]),
        place('road', 'Main road', 'road', [0, 44, 84, 9]),
        place('school', 'Primary school', 'building', [4, 58, 28, 36]),
        place('clinic', 'Health clinic', 'building', [34, 58, 18, 16]),
        place('shop', 'Shop', 'building', [36, 80, 16, 14]),
        place('houses', 'Houses', 'building', [56, 58, 26, 36]),
        place('river', 'River', 'water', [86, 0, 14, 100]),
      ],
    },
  }),
  question(
    'a1-maps-library',
    'culture',
    'The plans below show the ground floor of a public library before and after it was renovated.',
    {
      kind: 'maps',
      title: 'Ground floor of a public library',
      before: {
        label: 'Before',
        places: [
          place('shelves', 'Bookshelves', 'building', [4, 4, 56, 40]),
          place('reading', 'Reading room', 'open', [64, 4, 32, 40]),
          place('children', 'Children’s area', 'green', [4, 52, 26, 30]),
          place('desk', 'Information desk', 'building', [36, 62, 28, 16]),
          place('office', 'Staff office', 'building', [70, 52, 26, 30]),
          place('entrance', 'Entrance', 'open', [38, 86, 24, 12]),
        ],
      },
      after: {
        label: 'After',
        places: [
          place('shelves', 'Bookshelves', 'building', [4, 4, 34, 40]),
          place('computers', 'Computer room', 'building', [40, 4, 22, 40]),
          place('reading', 'Reading room', 'open', [64, 4, 32, 40]),
          place('cafe', 'Café', 'building', [4, 52, 26, 30]),
          place('desk', 'Information desk', 'building', [36, 62, 28, 16]),
          place('children', 'Children’s area', 'green', [70, 52, 26, 30]),
          place('entrance', 'Entrance', 'open', [38, 86, 24, 12]),
        ],
      },
    },
  ),
  question(
    'a1-maps-campus',
    'education',
    'The maps below show a university campus in 2010 and today.',
    {
      kind: 'maps',
      title: 'A university campus in 2010 and today',
      before: {
        label: '2010',
        places: [
          place('lectures', 'Lecture halls', 'building', [4, 4, 30, 34]),
          place('library', 'Library', 'building', [40, 6, 18, 22]),
          place('parking', 'Car park', 'open', [64, 4, 32, 34]),
          place('road', 'Campus road', 'road', [0, 44, 100, 9]),
          place('field', 'Sports field', 'green', [4, 60, 50, 34]),
          place('lake', 'Lake', 'water', [60, 62, 36, 32]),
        ],
      },
      after: {
        label: 'Today',
        places: [
          place('lectures', 'Lecture halls', 'building', [4, 4, 30, 34]),
          place('library', 'Library', 'building', [38, 4, 22, 34]),
          place('parking', 'Student centre', 'building', [64, 4, 32, 34]),
          place('road', 'Campus road', 'road', [0, 44, 100, 9]),
          place('field', 'Sports field', 'green', [4, 60, 24, 34]),
          place('halls', 'Student housing', 'building', [30, 60, 26, 34]),
          place('lake', 'Lake', 'water', [60, 62, 36, 32]),
        ],
      },
    },
  ),
];

/** The Academic Task 1 questions, four of each kind of visual. */
export const academicTask1: readonly BankQuestion[] = [
  ...bars,
  ...lines,
  ...pies,
  ...tables,
  ...processes,
  ...maps,
];
