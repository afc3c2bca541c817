// The one way the front end talks to the core: call(method, params) and
// on(event, fn). The desktop host answers through WebKit script messages; in a
// browser (serve mode) calls go to POST /ipc/rpc and events arrive over
// Server-Sent Events from /ipc/events.
import type { BridgeAnswer, BridgeMethod } from './generated/views';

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

export interface CallOptions {
  /** The request outlives the page (a save while it unloads). */
  keepalive?: boolean;
}

interface Transport {
  send(request: string, options: CallOptions): Promise<string>;
  upload(file: Blob): Promise<string>;
  listen(deliver: (event: BridgeEvent) => void, reconnected: () => void): void;
}

interface WebKitHandler {
  postMessage(message: string): Promise<string>;
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: { quorbit?: WebKitHandler } };
    __quorbitEvent?: (event: BridgeEvent) => void;
  }
}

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

function desktopTransport(handler: WebKitHandler): Transport {
  return {
    send: (request) => handler.postMessage(request),
    // The desktop window hands files over through its own file dialog.
    upload: () => Promise.reject(new BridgeError({ name: 'UploadError', message: 'Could not read that file.' })),
    listen(deliver) {
      // The host pushes each event by calling this function in the page.
      window.__quorbitEvent = deliver;
    },
  };
}

function serveTransport(): Transport {
  const token = () => sessionStorage.getItem(TOKEN_KEY) ?? '';
  return {
    async send(request, options) {
      let response: Response;
      try {
        response = await fetch('/ipc/rpc', {
          method: 'POST',
          keepalive: options.keepalive === true,
          headers: { 'Content-Type': 'application/json', 'X-Quorbit-Token': token() },
          body: request,
        });
      } catch {
        throw new BridgeError({ name: 'NetworkError', message: UNREACHABLE });
      }
      if (!response.ok) throw new BridgeError({ name: 'NetworkError', message: UNREACHABLE });
      return response.text();
    },
    async upload(file) {
      const response = await fetch('/ipc/upload', {
        method: 'POST',
        headers: { 'Content-Type': 'application/octet-stream', 'X-Quorbit-Token': token() },
        body: file,
      }).catch(() => null);
      if (!response?.ok) throw new BridgeError({ name: 'UploadError', message: 'Could not read that file.' });
      return ((await response.json()) as { id: string }).id;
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
    transport = handler ? desktopTransport(handler) : serveTransport();
    transport.listen(dispatch, () => dispatch({ event: 'session', status: 'reconnected' }));
  }
  return transport;
}

// A method whose answer shape the core declares answers that generated type
// (docs/view-contract.md); any other answers what the caller says.
export async function call<M extends BridgeMethod>(method: M, params?: object, options?: CallOptions): Promise<BridgeAnswer<M>>;
export async function call<T = unknown>(method: string, params?: object, options?: CallOptions): Promise<T>;
export async function call<T>(method: string, params: object = {}, options: CallOptions = {}): Promise<T> {
  const id = nextId++;
  const text = await current().send(JSON.stringify({ id, method, params }), options);
  const answer = JSON.parse(text) as { id: number; result?: T; error?: BridgeErrorInfo };
  if (answer.error) throw new BridgeError(answer.error);
  return answer.result as T;
}

// Hands a file's bytes to the core outside the JSON bridge (a backup can be
// 200 MiB); answers the id a bridge method takes them by.
export function uploadFile(file: Blob): Promise<string> {
  return current().upload(file);
}

// Returns a function that removes the listener.
export function on<N extends BridgeEventName>(event: N | '*', fn: (event: EventOf<N>) => void): () => void {
  current();
  const set = listeners.get(event) ?? new Set<Listener>();
  listeners.set(event, set);
  set.add(fn as Listener);
  return () => set.delete(fn as Listener);
}
