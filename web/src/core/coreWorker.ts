// The browser build's core: a dedicated worker that owns the data key, the
// database and every record, like the native process. The page sends it
// bridge requests and gets answers and events back; only one tab of the
// origin may run it (a Web Lock), so two never write the same database.
import { KeysAhead, passToCore, type CoreCalls } from './keysAhead';
import { makePlatform } from './platform';
import { ServerProbes } from './serverProbes';
import { FileStore } from './storage';
import type { FromCore, ToCore } from './messages';

type CoreModule = CoreCalls & {
  ccall(name: 'quorbit_start', returns: null, types: ['string', 'number'], args: [string, number]): void;
  ccall(name: 'quorbit_file_room', returns: 'number', types: ['number'], args: [number]): number;
  ccall(name: 'quorbit_put_file', returns: 'string', types: [], args: []): string;
  HEAPU8: Uint8Array;
};
type CoreFactory = (options: object) => Promise<CoreModule>;

const scope = self as unknown as {
  postMessage(message: FromCore): void;
  onmessage: ((message: MessageEvent<ToCore>) => void) | null;
};
const post = (message: FromCore) => scope.postMessage(message);

const OPEN_ELSEWHERE = 'Quorbit is open in another tab. Close it there to use it here.';
const NO_LOCAL_FILES = 'This browser keeps no files for Quorbit here: what you add is lost when this tab closes.';

// A reloaded page's previous worker may still be ending and holding the lock:
// wait that long for it before saying another tab has the app open.
const PREVIOUS_WORKER_GRACE_MS = 3000;

// Held until the worker ends; the request's promise never settles.
function holdTheOnlyCore(): Promise<boolean> {
  return new Promise((resolve) => {
    const signal = AbortSignal.timeout(PREVIOUS_WORKER_GRACE_MS);
    navigator.locks
      .request('quorbit-core', { signal }, () => {
        resolve(true);
        return new Promise<void>(() => {});
      })
      .catch(() => resolve(false));
  });
}

const keysAhead = new KeysAhead();
const probes = new ServerProbes();

async function start(): Promise<CoreModule> {
  if (!(await holdTheOnlyCore())) throw new Error(OPEN_ELSEWHERE);
  const files = await FileStore.create();
  const coreDir = self.location.origin + import.meta.env.BASE_URL;
  const factoryUrl = new URL('core/quorbit-core.mjs', coreDir).href;
  const { default: createCore } = (await import(/* @vite-ignore */ factoryUrl)) as { default: CoreFactory };
  // Emscripten 3.1.6 recognises only classic workers and finds no way to
  // load the .wasm in a module worker: it gets the compiled module instead.
  const compiled = await WebAssembly.compileStreaming(fetch(new URL('core/quorbit-core.wasm', coreDir)));
  const platform = makePlatform(
    files,
    {
      deliverAnswer: (ticket, answer) => {
        keysAhead.release(ticket);
        post({ type: 'answer', ticket, answer });
      },
      deliverEvent: (event) => post({ type: 'event', event }),
    },
    keysAhead,
    probes,
  );
  const core = await createCore({
    platform,
    instantiateWasm(imports: WebAssembly.Imports, done: (instance: WebAssembly.Instance) => void) {
      void WebAssembly.instantiate(compiled, imports).then(done);
      return {};
    },
  });
  core.ccall('quorbit_start', null, ['string', 'number'], ['/quorbit', 0]);
  if (!files.durable)
    post({ type: 'event', event: JSON.stringify({ event: 'notice', kind: 'error', message: NO_LOCAL_FILES }) });
  return core;
}

const ready = start();
ready.catch((error: unknown) => {
  post({ type: 'failed', message: error instanceof Error && error.message === OPEN_ELSEWHERE ? OPEN_ELSEWHERE : '' });
});

// A chosen file's bytes written straight into room the core made for them;
// an empty id when it has no room.
function putFile(core: CoreModule, bytes: ArrayBuffer): string {
  const room = core.ccall('quorbit_file_room', 'number', ['number'], [bytes.byteLength]);
  if (!room) return '';
  core.HEAPU8.set(new Uint8Array(bytes), room);
  return core.ccall('quorbit_put_file', 'string', [], []);
}

// One message after another, in the order sent (a file before the call that
// takes it), though an unlock first waits for WebCrypto and a call naming a
// sync server for its probe.
let queue: Promise<unknown> = ready;
scope.onmessage = ({ data }) => {
  queue = queue
    .then(() => ready)
    .then((core) =>
      data.type === 'file'
        ? post({ type: 'answer', ticket: data.ticket, answer: putFile(core, data.bytes) })
        : probes.ahead(data.request).then(() => passToCore(core, keysAhead, data.ticket, data.request)),
    )
    .catch(() => undefined);
};
