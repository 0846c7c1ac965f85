import type { Catalog } from '../../i18n/catalog-types';

export const structures: Catalog['structures'] = {
  title: 'Tayyor tuzilmalar',
  subtitle:
    'Imtihon oluvchilar kutadigan matn shakli. So‘zlar sizniki bo‘lib qoladi, ko‘rsatmalar esa yozganingiz sari yo‘qoladi.',
  use: 'Shu tuzilmani tanlash',
  sections: { other: '{n} qism' },
  filterAll: 'Hammasi',
};
