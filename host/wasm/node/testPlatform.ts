// Module.platform for the C++ tests of the browser build under Node: the
// browser build's own locale answers (Intl) and key derivation (@noble). Their
// SQLite keeps its files in Emscripten's memory file system.
import { answer } from '../../../web/src/core/intl';
import { ciphers } from '../../../web/src/core/platform';

export const platform = { ...ciphers, answer };
