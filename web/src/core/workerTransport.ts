// The bridge to the core running in this page's own worker (the web build).
import type { FromCore, ToCore } from './messages';

const CANNOT_START = 'Quorbit could not start in this browser.';

export interface WorkerTransport {
  send(request: string): Promise<string>;
  /** Hands a chosen file to the core; answers its id, empty when the core could not take it. */
  putFile(bytes: ArrayBuffer): Promise<string>;
  listen(deliver: (event: string) => void): void;
}

export function connectCoreWorker(): WorkerTransport {
  const worker = new Worker(new URL('./coreWorker.ts', import.meta.url), { type: 'module' });
  // What each message answers, and what it answers when the core failed.
  const pending = new Map<number, { resolve: (answer: string) => void; failed: () => string }>();
  let failure: string | null = null;
  let deliverEvent: (event: string) => void = () => {};
  let nextTicket = 1;

  // The request's own id goes back with the error, as the core would answer.
  const failedCall = (request: string) => () =>
    JSON.stringify({ id: (JSON.parse(request) as { id: number }).id, error: { name: 'UserError', message: failure } });
  const noFile = () => '';

  worker.onmessage = ({ data }: MessageEvent<FromCore>) => {
    if (data.type === 'answer') {
      pending.get(data.ticket)?.resolve(data.answer);
      pending.delete(data.ticket);
    } else if (data.type === 'event') {
      deliverEvent(data.event);
    } else {
      failure = data.message || CANNOT_START;
      for (const { resolve, failed } of pending.values()) resolve(failed());
      pending.clear();
    }
  };

  const ask = (message: (ticket: number) => ToCore, failed: () => string, transfer: Transferable[] = []) =>
    new Promise<string>((resolve) => {
      if (failure) return resolve(failed());
      const ticket = nextTicket++;
      pending.set(ticket, { resolve, failed });
      worker.postMessage(message(ticket), transfer);
    });

  return {
    send: (request) => ask((ticket) => ({ type: 'call', ticket, request }), failedCall(request)),
    putFile: (bytes) => ask((ticket) => ({ type: 'file', ticket, bytes }), noFile, [bytes]),
    listen(deliver) {
      deliverEvent = deliver;
    },
  };
}
