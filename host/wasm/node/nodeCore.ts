// The WebAssembly core under Node, with the browser build's own platform
// (Intl, @noble key derivation, files in memory): scripts and tests call its bridge
// as the core worker does.
import { KeysAhead, passToCore, type CoreCalls } from '../../../web/src/core/keysAhead';
import { makePlatform } from '../../../web/src/core/platform';
import { ServerProbes } from '../../../web/src/core/serverProbes';
import { FileStore } from '../../../web/src/core/storage';
import { filesIn } from './nodeFiles';

type CoreModule = CoreCalls & {
  ccall(name: 'quorbit_start', returns: null, types: ['string', 'number'], args: [string, number]): void;
};
type CoreFactory = (options: object) => Promise<CoreModule>;

export interface NodeCore {
  call(request: object): Promise<unknown>;
  events: unknown[];
}

// `dataDir`: a folder for the database; without one it stays in memory.
export async function startNodeCore(moduleFile: string, dataDir?: string): Promise<NodeCore> {
  const { default: createCore } = (await import(moduleFile)) as { default: CoreFactory };
  const files = dataDir ? FileStore.over(filesIn(dataDir)) : await FileStore.create();
  const waiting = new Map<number, (answer: string) => void>();
  const events: unknown[] = [];
  const keysAhead = new KeysAhead();
  const platform = makePlatform(
    files,
    {
      deliverAnswer: (ticket, answer) => {
        keysAhead.release(ticket);
        waiting.get(ticket)?.(answer);
      },
      deliverEvent: (event) => events.push(JSON.parse(event)),
    },
    keysAhead,
    new ServerProbes(),
  );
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
        void passToCore(core, keysAhead, ticket, JSON.stringify(request));
      });
    },
  };
}
