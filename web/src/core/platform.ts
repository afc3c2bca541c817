// What the WebAssembly core asks of the browser, synchronously: key
// derivation (AES-GCM is compiled into the core), locale answers, HTTP for sync and its files. The core
// reaches it as Module.platform (see the EM_JS functions of the C++ seams).
import { pbkdf2 } from '@noble/hashes/pbkdf2.js';
import { sha256 } from '@noble/hashes/sha2.js';
import { answer } from './intl';
import type { KeysAhead } from './keysAhead';
import type { ServerProbes } from './serverProbes';
import type { FileStore } from './storage';

export interface CoreOutput {
  deliverAnswer(ticket: number, answer: string): void;
  deliverEvent(event: string): void;
}

// A sync request from the worker; "status\nbody", status 0 when unreachable,
// -1 when the browser refused a server that is there.
function httpSend(
  probes: ServerProbes,
  method: string,
  url: string,
  headers: string,
  body: string | null,
  timeoutMs: number,
): string {
  try {
    const request = new XMLHttpRequest();
    request.open(method, url, false);
    request.timeout = timeoutMs;
    for (const line of headers.split('\n')) {
      const colon = line.indexOf(': ');
      if (colon > 0) request.setRequestHeader(line.slice(0, colon), line.slice(colon + 2));
    }
    request.send(body);
    probes.reached(url);
    return `${request.status}\n${request.responseText}`;
  } catch (error) {
    // A refusal is a NetworkError; a request that ran out of time is not one.
    const network = error instanceof DOMException && error.name === 'NetworkError';
    return network && probes.refused(url) ? '-1\n' : '0\n';
  }
}

// The key derivation the core's crypto seam calls.
export const ciphers = {
  pbkdf2Sha256(password: Uint8Array, salt: Uint8Array, iterations: number, out: Uint8Array): number {
    out.set(pbkdf2(sha256, password, salt, { c: iterations, dkLen: 32 }));
    return 1;
  },
};

export function makePlatform(files: FileStore, output: CoreOutput, keysAhead: KeysAhead, probes: ServerProbes) {
  return {
    ...output,
    ...ciphers,
    pbkdf2Sha256: (password: Uint8Array, salt: Uint8Array, iterations: number, out: Uint8Array): number =>
      keysAhead.take(password, salt, iterations, out) ? 1 : ciphers.pbkdf2Sha256(password, salt, iterations, out),
    answer,
    httpSend: (method: string, url: string, headers: string, body: string | null, timeoutMs: number) =>
      httpSend(probes, method, url, headers, body, timeoutMs),
    files: {
      open: (path: string, create: boolean) => files.openFile(path, create),
      close: (id: number) => files.closeFile(id),
      read: (id: number, into: Uint8Array, at: number) => guarded(() => files.fileOf(id).read(into, at)),
      write: (id: number, data: Uint8Array, at: number) => guarded(() => files.fileOf(id).write(data, at)),
      truncate: (id: number, size: number) => guarded(() => (files.fileOf(id).truncate(size), 0)),
      flush: (id: number) => guarded(() => (files.fileOf(id).flush(), 0)),
      size: (id: number) => guarded(() => files.fileOf(id).size()),
      remove: (path: string) => guarded(() => (files.remove(path), 0)),
      exists: (path: string) => (files.exists(path) ? 1 : 0),
    },
  };
}

// A failed file call answers -1: SQLite turns it into an I/O error the core reports.
function guarded(call: () => number): number {
  try {
    return call();
  } catch {
    return -1;
  }
}
