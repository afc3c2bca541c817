// The page's first script, kept small so it runs at once: it takes the serve
// token out of the address and asks the core what the first screen needs
// before React and the app arrive and evaluate; they take the answers then.
// Only the Latin subset: page titles are English, and it keeps the font to two files.
import '@fontsource/instrument-sans/latin-700.css';
import './styles/theme.css';
import './ui/ui.css';
import { captureServeToken } from './bridge';
import { askFirstScreen } from './earlyAnswers';

captureServeToken();
askFirstScreen();
void import('./main');
