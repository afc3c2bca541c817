// Under Node the loader would fetch() the .wasm by a file: URL, which Node's
// fetch refuses: hand it the bytes from beside the script instead.
if (typeof process == 'object' && typeof process.versions == 'object' && typeof process.versions.node == 'string' && !Module['wasmBinary']) {
  Module['wasmBinary'] = require('fs').readFileSync(__dirname + '/quorbit-core.wasm');
}
