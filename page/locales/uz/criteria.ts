import type { Catalog } from '../../i18n/catalog-types';

export const criteria: Catalog['criteria'] = {
  task_achievement: 'Topshiriqning bajarilishi',
  task_response: 'Topshiriqqa javob',
  coherence_cohesion: 'Izchillik va bog‘liqlik',
  lexical_resource: 'Leksik boylik',
  grammatical_range_accuracy: 'Grammatik xilma-xillik va aniqlik',
  task_fulfilment: 'Topshiriqqa muvofiqlik',
  organisation: 'Matn tuzilishi',
  vocabulary: 'Lug‘at',
  grammar: 'Grammatika',
  clarity: 'Ravshanlik',
  structure: 'Tuzilma',
};
