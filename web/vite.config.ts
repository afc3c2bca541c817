import { fileURLToPath } from 'node:url';
import { dirname, resolve } from 'node:path';
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { offlineWorker } from './worker/offlineWorkerPlugin.ts';
import { webBuild } from './worker/webBuildPlugin.ts';
import { preloadLaterEntry } from './plugins/preloadLaterEntry.ts';
import { compileFirstScreen } from './plugins/compileFirstScreen.ts';

const webDir = dirname(fileURLToPath(import.meta.url));
const repoRoot = resolve(webDir, '..');

// Module screens live beside their C++ (planning/tasks/ui/TasksRoutes.tsx) and are
// imported through these aliases; shared components come from @web/ui.
const moduleFolders = ['planning', 'money', 'household', 'exchange', 'shell'];

// `--mode web` is the static web build with its own WebAssembly core
// (make web): output in build/web, the core taken from QUORBIT_CORE_DIR.
export default defineConfig(({ mode }) => ({
  root: webDir,
  base: '/',
  plugins: [
    react(),
    ...(mode === 'web' ? [webBuild(resolve(repoRoot, process.env.QUORBIT_CORE_DIR ?? 'build-wasm'))] : []),
    preloadLaterEntry('/src/main.tsx'),
    compileFirstScreen('/src/main.tsx'),
    offlineWorker(resolve(webDir, 'worker/offline-worker.js')),
  ],
  resolve: {
    alias: {
      '@web': resolve(webDir, 'src'),
      ...Object.fromEntries(moduleFolders.map((m) => [`@${m}`, resolve(repoRoot, m)])),
    },
  },
  server: {
    fs: { allow: [repoRoot] },
  },
  // The web build's core worker imports the WebAssembly core's loader itself.
  worker: { format: 'es' },
  build: {
    outDir: mode === 'web' ? resolve(repoRoot, process.env.QUORBIT_WEB_OUT ?? 'build/web') : resolve(webDir, 'dist'),
    emptyOutDir: true,
    // The packaged files are served from inside the executable; small assets
    // stay files too so the offline cache lists every one of them.
    assetsInlineLimit: 0,
    reportCompressedSize: false,
    chunkSizeWarningLimit: 1024,
    rolldownOptions: {
      output: {
        // Libraries in their own bundles: they change less often than the app.
        codeSplitting: {
          groups: [
            { name: 'react', test: /node_modules[\\/](react|react-dom|scheduler)[\\/]/ },
            // The lock screens need no routes: the router comes with the app.
            { name: 'router', test: /node_modules[\\/](react-router|cookie|set-cookie-parser)[\\/]/ },
            { name: 'query', test: /node_modules[\\/]@tanstack[\\/]/ },
            { name: 'dnd', test: /node_modules[\\/]@dnd-kit[\\/]/ },
            { name: 'icons', test: /node_modules[\\/]lucide-react[\\/]/ },
            // Everything else from npm (markdown rendering and friends); scripts
            // only, so library style sheets stay with the app's own.
            { name: 'vendor', test: /node_modules[\\/].*\.[cm]?[jt]sx?$/ },
          ],
        },
      },
    },
  },
}));
