// The WebAssembly core under Node, with the browser build's own platform
// (Intl, @noble ciphers, files in memory): scripts and tests call its bridge
// as the core worker does.
import { makePlatform } from '../../../web/src/core/platform';
import { FileStore } from '../../../web/src/core/storage';

interface CoreModule {
  ccall(name: string, returns: null, types: string[], args: unknown[]): void;
}
type CoreFactory = (options: object) => Promise<CoreModule>;

export interface NodeCore {
  call(request: object): Promise<unknown>;
  events: unknown[];
}

export async function startNodeCore(moduleFile: string): Promise<NodeCore> {
  const { default: createCore } = (await import(moduleFile)) as { default: CoreFactory };
  const files = await FileStore.create();
  const waiting = new Map<number, (answer: string) => void>();
  const events: unknown[] = [];
  const platform = makePlatform(files, {
    deliverAnswer: (ticket, answer) => waiting.get(ticket)?.(answer),
    deliverEvent: (event) => events.push(JSON.parse(event)),
  });
  const core = await createCore({ platform });
  core.ccall('quorbit_start', null, ['string', 'number'], ['/quorbit', 0]);
  let nextTicket = 1;
  return {
    events,
    call(request) {
      const ticket = nextTicket++;
      return new Promise((resolve) => {
        waiting.set(ticket, (answer) => {
          waiting.delete(ticket);
          resolve(JSON.parse(answer));
        });
        core.ccall('quorbit_call', null, ['number', 'string'], [ticket, JSON.stringify(request)]);
      });
    },
  };
}
