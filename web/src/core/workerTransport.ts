// The bridge to the core running in this page's own worker (the web build).
import type { FromCore, ToCore } from './messages';

const CANNOT_START = 'Quorbit could not start in this browser.';

export interface WorkerTransport {
  send(request: string): Promise<string>;
  listen(deliver: (event: string) => void): void;
}

export function connectCoreWorker(): WorkerTransport {
  const worker = new Worker(new URL('./coreWorker.ts', import.meta.url), { type: 'module' });
  const pending = new Map<number, { request: string; resolve: (answer: string) => void }>();
  let failure: string | null = null;
  let deliverEvent: (event: string) => void = () => {};
  let nextTicket = 1;

  // The request's own id goes back with the error, as the core would answer.
  const failed = (request: string) =>
    JSON.stringify({ id: (JSON.parse(request) as { id: number }).id, error: { name: 'UserError', message: failure } });

  worker.onmessage = ({ data }: MessageEvent<FromCore>) => {
    if (data.type === 'answer') {
      pending.get(data.ticket)?.resolve(data.answer);
      pending.delete(data.ticket);
    } else if (data.type === 'event') {
      deliverEvent(data.event);
    } else {
      failure = data.message || CANNOT_START;
      for (const { request, resolve } of pending.values()) resolve(failed(request));
      pending.clear();
    }
  };

  return {
    send(request) {
      if (failure) return Promise.resolve(failed(request));
      return new Promise((resolve) => {
        const ticket = nextTicket++;
        pending.set(ticket, { request, resolve });
        worker.postMessage({ type: 'call', ticket, request } satisfies ToCore);
      });
    },
    listen(deliver) {
      deliverEvent = deliver;
    },
  };
}
