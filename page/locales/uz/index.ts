import type { Catalog } from '../../i18n/catalog-types';
import { lang } from './lang';
import { common } from './common';
import { window } from './window';
import { nav } from './nav';
import { exams } from './exams';
import { tasks } from './tasks';
import { taskShort } from './taskShort';
import { criteria } from './criteria';
import { bands } from './bands';
import { levels } from './levels';
import { issues } from './issues';
import { splash } from './splash';
import { home } from './home';
import { drafts } from './drafts';
import { structures } from './structures';
import { setup } from './setup';
import { editor } from './editor';
import { checklists } from './checklists';
import { commands } from './commands';
import { exportDialog } from './exportDialog';
import { assess } from './assess';
import { report } from './report';
import { pdf } from './pdf';
import { errors } from './errors';
import { settings } from './settings';
import { about } from './about';
import { toasts } from './toasts';
import { templates } from './templates';
import { visual } from './visual';
import { bank } from './bank';
import { notebook } from './notebook';
import { plan } from './plan';
import { paper } from './paper';

export const catalog: Catalog = {
  lang,
  common,
  window,
  nav,
  exams,
  tasks,
  taskShort,
  criteria,
  bands,
  levels,
  issues,
  splash,
  home,
  drafts,
  structures,
  setup,
  editor,
  checklists,
  commands,
  exportDialog,
  assess,
  report,
  pdf,
  errors,
  settings,
  about,
  toasts,
  templates,
  visual,
  bank,
  notebook,
  plan,
  paper,
};
