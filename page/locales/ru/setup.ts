import type { Catalog } from '../../i18n/catalog-types';

export const setup: Catalog['setup'] = {
  title: 'Новое занятие по письму',
  steps: ['Экзамен', 'Формат', 'Занятие'],
  testQuestion: 'К чему вы готовитесь?',
  testHint:
    'От этого зависят форматы, стандартное время и цель по словам. Всё можно изменить позже.',
  formatQuestion: 'Выберите формат.',
  formatHint: 'Время и цель по словам по умолчанию соответствуют стандарту экзамена.',
  sessionQuestion: 'Ваш вопрос и ваш темп.',
  sessionHint: 'Вопрос будет закреплён над вашей страницей.',
  titleLabel: 'Название',
  titlePlaceholder: 'Назовите черновик',
  promptLabel: 'Вопрос',
  promptPlaceholder: 'Вставьте или введите вопрос целиком…',
  promptFree: 'Оставьте пустым для свободного письма',
  samples: 'Примеры вопросов',
  sampleUse: 'Взять этот вопрос',
  shuffle: 'Другой вопрос',
  structureLabel: 'Структура',
  structureNone: 'Без структуры (чистый лист)',
  timerLabel: 'Таймер',
  custom: 'Своё',
  customMinutes: 'Минуты',
  targetLabel: 'Цель по словам',
  start: 'Начать писать',
  summary: '{time} · {length}',
};
