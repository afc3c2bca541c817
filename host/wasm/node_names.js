// Emscripten 3.1.6 writes an ES module whose Node branch still reads the
// CommonJS names `require` and `__dirname`; give it both when loaded by Node
// (the table tests and scripts). A browser worker skips this.
var require, __dirname;
if (typeof process == 'object' && typeof process.versions == 'object' && typeof process.versions.node == 'string') {
  const { createRequire } = await import('module');
  const { dirname } = await import('path');
  const { fileURLToPath } = await import('url');
  require = createRequire(import.meta.url);
  __dirname = dirname(fileURLToPath(import.meta.url));
}
