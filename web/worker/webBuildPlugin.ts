// The web build (vite --mode web): the WebAssembly core beside the page
// (core/quorbit-core.mjs and .wasm, copied in before the offline worker lists
// the output) and the page's content security policy as a meta tag, since a
// plain static server sends no headers of ours.
import { copyFileSync, mkdirSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Plugin } from 'vite';

// 'wasm-unsafe-eval' lets the worker compile the core; https: is the user's sync server.
const POLICY = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self' 'unsafe-inline'",
  "img-src 'self' data: blob:",
  "font-src 'self'",
  "connect-src 'self' https:",
  "worker-src 'self' blob:",
  "object-src 'none'",
  "base-uri 'self'",
].join('; ');

export function webBuild(coreDir: string): Plugin {
  let outDir = '';
  return {
    name: 'quorbit-web-build',
    apply: 'build',
    configResolved(config) {
      outDir = config.build.outDir;
    },
    transformIndexHtml(html) {
      const charset = '<meta charset="UTF-8" />';
      return html.replace(charset, `${charset}\n    <meta http-equiv="Content-Security-Policy" content="${POLICY}" />`);
    },
    writeBundle() {
      const files = readdirSync(coreDir).filter((name) => /^quorbit-core\.(mjs|wasm)$/.test(name));
      if (files.length !== 2) throw new Error(`The WebAssembly core is missing from ${coreDir}: run make web.`);
      mkdirSync(join(outDir, 'core'), { recursive: true });
      for (const name of files) copyFileSync(join(coreDir, name), join(outDir, 'core', name));
    },
  };
}
