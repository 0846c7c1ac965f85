import type { Catalog } from '../../i18n/catalog-types';

export const criteria: Catalog['criteria'] = {
  task_achievement: 'Выполнение задания',
  task_response: 'Раскрытие темы',
  coherence_cohesion: 'Связность и целостность',
  lexical_resource: 'Лексический запас',
  grammatical_range_accuracy: 'Грамматика: разнообразие и точность',
  task_fulfilment: 'Соответствие заданию',
  organisation: 'Организация текста',
  vocabulary: 'Лексика',
  grammar: 'Грамматика',
  clarity: 'Ясность',
  structure: 'Структура',
};
