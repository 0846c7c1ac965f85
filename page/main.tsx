import './styles/index';
import { startPage } from './shell/page-start';

void startPage();
