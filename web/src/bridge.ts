// The one way the front end talks to the core: call(method, params) and
// on(event, fn), and the file steps around it, saveFile and openFile. The
// desktop host answers through WebKit script messages and shows its own file
// dialogs; in a browser (serve mode) calls go to POST /ipc/rpc, events arrive
// over Server-Sent Events from /ipc/events, a saved file is a download and an
// opened one is uploaded to POST /ipc/upload. The web build runs the core in a
// worker of the page.
import type { BridgeAnswer, BridgeMethod } from './generated/views';
import { downloadFile, pickFile, pickFiles } from './ui/browserFiles';

export type BridgeEvent =
  | { event: 'changed'; tables: string[] }
  | { event: 'session'; status: string }
  | { event: 'today'; date: string }
  | { event: 'notice'; kind: string; message: string }
  | { event: 'sync'; [key: string]: unknown };

export type BridgeEventName = BridgeEvent['event'];
type EventOf<N extends BridgeEventName> = Extract<BridgeEvent, { event: N }>;

export interface BridgeErrorInfo {
  name: string;
  message: string;
  field?: string;
  kind?: string;
}

export class BridgeError extends Error {
  readonly field?: string;
  readonly kind?: string;

  constructor(info: BridgeErrorInfo) {
    super(info.message);
    this.name = info.name;
    this.field = info.field;
    this.kind = info.kind;
  }
}

// A file the core made, to be saved by the person: its bytes as text (a
// backup) or as a Blob (a PDF).
export interface FileToSave {
  name: string;
  type: string;
  content: string | Blob;
}

// A file the person chose to open: the id a bridge method takes it by (the
// core reads it; its bytes never travel in a bridge message), its name and
// the chooser's media type (none from the desktop dialog: the core reads
// the extension).
export interface ChosenFile {
  id: string;
  name: string;
  type?: string;
}

export interface CallOptions {
  /** The request outlives the page (a save while it unloads). */
  keepalive?: boolean;
}

interface Transport {
  send(request: string, options: CallOptions): Promise<string>;
  saveFile(file: FileToSave): Promise<boolean>;
  openFile(accept: string): Promise<ChosenFile | null>;
  openFiles(accept: string): Promise<ChosenFile[]>;
  listen(deliver: (event: BridgeEvent) => void, reconnected: () => void): void;
}

interface WebKitHandler {
  postMessage(message: string): Promise<string>;
}

declare global {
  interface Window {
    webkit?: {
      messageHandlers?: { quorbit?: WebKitHandler; quorbitFiles?: WebKitHandler; quorbitPrint?: WebKitHandler };
    };
    __quorbitEvent?: (event: BridgeEvent) => void;
  }
}

const UNREADABLE_FILE = 'Could not read that file.';

const TOKEN_KEY = 'quorbit.serveToken';
const UNREACHABLE = 'Quorbit cannot reach its core. Open the address that "quorbit serve" printed.';

// Serve mode prints its address with "#token=…". Keep the token for this tab
// (it survives reloads and navigation) and take it out of the address bar.
export function captureServeToken(): void {
  const match = /(?:^#|&)token=([0-9a-f]+)/.exec(window.location.hash);
  if (!match) return;
  sessionStorage.setItem(TOKEN_KEY, match[1]);
  const { pathname, search } = window.location;
  window.history.replaceState(window.history.state, '', pathname + search);
}

function base64Of(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result).replace(/^[^,]*,/, ''));
    reader.onerror = () => reject(new BridgeError({ name: 'FileError', message: 'Could not save the file.' }));
    reader.readAsDataURL(blob);
  });
}

// The window's native dialogs. The host writes a saved file itself and, for
// a file to open, keeps the chosen path for the core and answers an id.
function desktopFiles(handler: WebKitHandler | undefined) {
  const ask = async (request: object) => {
    if (!handler) throw new BridgeError({ name: 'FileError', message: UNREADABLE_FILE });
    const answer = JSON.parse(await handler.postMessage(JSON.stringify(request))) as {
      saved?: boolean;
      id?: string;
      name?: string;
      files?: ChosenFile[];
      error?: string;
    };
    if (answer.error) throw new BridgeError({ name: 'FileError', message: answer.error });
    return answer;
  };
  return {
    async saveFile({ name, type, content }: FileToSave) {
      const bytes = typeof content === 'string' ? { text: content } : { base64: await base64Of(content) };
      return (await ask({ op: 'save', name, type, ...bytes })).saved === true;
    },
    async openFile(accept: string) {
      const answer = await ask({ op: 'open', accept });
      return answer.id ? { id: answer.id, name: answer.name ?? '' } : null;
    },
    async openFiles(accept: string) {
      const answer = await ask({ op: 'open', accept, multiple: true });
      return (answer.files ?? []).map(({ id, name }) => ({ id, name }));
    },
  };
}

function desktopTransport(handler: WebKitHandler): Transport {
  return {
    send: (request) => handler.postMessage(request),
    ...desktopFiles(window.webkit?.messageHandlers?.quorbitFiles),
    listen(deliver) {
      // The host pushes each event by calling this function in the page.
      window.__quorbitEvent = deliver;
    },
  };
}

// A browser saves a made file as a download.
function download({ name, type, content }: FileToSave): Promise<boolean> {
  downloadFile(name, typeof content === 'string' ? new Blob([content], { type }) : content);
  return Promise.resolve(true);
}

function serveTransport(): Transport {
  const token = () => sessionStorage.getItem(TOKEN_KEY) ?? '';
  const upload = async (file: File): Promise<ChosenFile> => {
    const response = await fetch('/ipc/upload', {
      method: 'POST',
      headers: { 'Content-Type': 'application/octet-stream', 'X-Quorbit-Token': token() },
      body: file,
    }).catch(() => null);
    if (!response?.ok) throw new BridgeError({ name: 'UploadError', message: UNREADABLE_FILE });
    return { id: ((await response.json()) as { id: string }).id, name: file.name, type: file.type };
  };
  return {
    async send(request, options) {
      let response: Response;
      try {
        response = await fetch('/ipc/rpc', {
          method: 'POST',
          headers: { 'Content-Type': 'application/json', 'X-Quorbit-Token': token() },
          body: request,
          keepalive: options.keepalive === true,
        });
      } catch {
        throw new BridgeError({ name: 'NetworkError', message: UNREACHABLE });
      }
      if (!response.ok) {
        // An unread refusal stays an open request: the page never goes quiet
        // and the browser then never checks for a new offline worker.
        void response.body?.cancel();
        throw new BridgeError({ name: 'NetworkError', message: UNREACHABLE });
      }
      return response.text();
    },
    saveFile: download,
    async openFile(accept) {
      const file = await pickFile(accept);
      return file ? upload(file) : null;
    },
    async openFiles(accept) {
      const chosen: ChosenFile[] = [];
      // One upload each, in picking order.
      for (const file of await pickFiles(accept, true)) chosen.push(await upload(file));
      return chosen;
    },
    listen(deliver, reconnected) {
      if (!token()) return;
      const source = new EventSource(`/ipc/events?token=${encodeURIComponent(token())}`);
      let opened = false;
      source.onopen = () => {
        // Events may have been missed while the stream was down.
        if (opened) reconnected();
        opened = true;
      };
      source.onmessage = (message) => deliver(JSON.parse(message.data) as BridgeEvent);
    },
  };
}

// Loaded only by the web build, so the others carry no core worker.
function workerTransport(): Transport {
  const worker = import('./core/workerTransport').then((m) => m.connectCoreWorker());
  const put = async (file: File): Promise<ChosenFile> => {
    const bytes = await file.arrayBuffer().catch(() => null);
    const id = bytes ? await (await worker).putFile(bytes) : '';
    if (!id) throw new BridgeError({ name: 'UploadError', message: UNREADABLE_FILE });
    return { id, name: file.name, type: file.type };
  };
  return {
    send: (request) => worker.then((w) => w.send(request)),
    saveFile: download,
    async openFile(accept) {
      const file = await pickFile(accept);
      return file ? put(file) : null;
    },
    async openFiles(accept) {
      const chosen: ChosenFile[] = [];
      // One file in the worker's inbox at a time, in picking order.
      for (const file of await pickFiles(accept, true)) chosen.push(await put(file));
      return chosen;
    },
    listen(deliver) {
      void worker.then((w) => w.listen((event) => deliver(JSON.parse(event) as BridgeEvent)));
    },
  };
}

// The web build (vite --mode web) carries its own core; the others reach a native one.
const WEB_BUILD = import.meta.env.MODE === 'web';

interface BridgeAnswerText<T = unknown> {
  id: number | null;
  result?: T;
  error?: BridgeErrorInfo;
}

type Listener = (event: BridgeEvent) => void;
const listeners = new Map<string, Set<Listener>>();
let transport: Transport | null = null;
let nextId = 1;

function dispatch(event: BridgeEvent): void {
  listeners.get(event.event)?.forEach((fn) => fn(event));
  listeners.get('*')?.forEach((fn) => fn(event));
}

function current(): Transport {
  if (!transport) {
    const handler = window.webkit?.messageHandlers?.quorbit;
    transport = WEB_BUILD ? workerTransport() : handler ? desktopTransport(handler) : serveTransport();
    transport.listen(dispatch, () => dispatch({ event: 'session', status: 'reconnected' }));
  }
  return transport;
}

// The declared methods whose answer is an A, for a helper that takes any of
// them: `(method: MethodAnswering<Notice>) => call(method)`.
export type MethodAnswering<A> = { [M in BridgeMethod]: BridgeAnswer<M> extends A ? M : never }[BridgeMethod];

// A method whose answer shape the core declares answers that generated type
// (docs/view-contract.md); any other answers `unknown`. No caller writes the
// answer's type: one the screens read is declared in the core.
export async function call<M extends BridgeMethod>(
  method: M,
  params?: object,
  options?: CallOptions,
): Promise<BridgeAnswer<M>>;
export async function call(method: string, params?: object, options?: CallOptions): Promise<unknown>;
export async function call(method: string, params: object = {}, options: CallOptions = {}): Promise<unknown> {
  const id = nextId++;
  const text = await current().send(JSON.stringify({ id, method, params }), options);
  const answer = JSON.parse(text) as BridgeAnswerText;
  if (answer.error) throw new BridgeError(answer.error);
  return answer.result;
}

export interface CallRequest {
  method: string;
  params?: object;
}

// Several calls in one message, which the core runs in this order, one after
// the other: what a page asks together with an unlock reads the data the
// unlock opened. Each call answers or fails on its own. Only methods that
// answer at once may be sent together.
export function callTogether(requests: CallRequest[]): Promise<unknown>[] {
  const ids = requests.map(() => nextId++);
  const message = JSON.stringify(requests.map(({ method, params = {} }, i) => ({ id: ids[i], method, params })));
  const answers = current()
    .send(message, {})
    .then((text) => {
      const parsed = JSON.parse(text) as BridgeAnswerText | BridgeAnswerText[];
      // A refused message answers once, for all.
      return Array.isArray(parsed) ? parsed : ids.map(() => parsed);
    });
  return ids.map((_id, i) =>
    answers.then((all) => {
      const answer = all[i];
      if (!answer || answer.error)
        throw new BridgeError(answer?.error ?? { name: 'Error', message: 'Something went wrong.' });
      return answer.result;
    }),
  );
}

// Offers a file the core made for saving: the desktop window's save dialog,
// or a download in a browser. False when the person cancelled the dialog.
//   await saveFile({ name: 'quorbit-backup-2026-12-15.json', type: 'application/json', content: text });
export function saveFile(file: FileToSave): Promise<boolean> {
  return current().saveFile(file);
}

// Lets the person choose a file for the core to read (the desktop window's
// open dialog, or the browser's chooser and an upload): a backup can be
// 200 MiB, so it never travels in a bridge message. Null when cancelled.
//   const file = await openFile('.json,application/json');
//   if (file) await call('backup.read', { upload: file.id, name: file.name });
export function openFile(accept: string): Promise<ChosenFile | null> {
  return current().openFile(accept);
}

// The same for several files at once (attachments), in picking order; none
// when cancelled. Each waits in the core under its own id.
//   const files = await openFiles('image/*,application/pdf');
export function openFiles(accept: string): Promise<ChosenFile[]> {
  return current().openFiles(accept);
}

// Returns a function that removes the listener.
export function on<N extends BridgeEventName>(event: N | '*', fn: (event: EventOf<N>) => void): () => void {
  current();
  const set = listeners.get(event) ?? new Set<Listener>();
  listeners.set(event, set);
  set.add(fn as Listener);
  return () => set.delete(fn as Listener);
}
