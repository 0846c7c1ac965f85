import type { Catalog } from '../../i18n/catalog-types';

export const issues: Catalog['issues'] = {
  grammar: 'Grammatika',
  vocabulary: 'Lug‘at',
  spelling: 'Imlo',
  punctuation: 'Tinish belgilari',
  style: 'Uslub',
  coherence: 'Izchillik',
  task: 'Topshiriq',
  minor: 'Kichik',
  major: 'Jiddiy',
};
