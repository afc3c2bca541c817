// Starts real `quorbit serve` instances for the browser tests, each on a fresh
// temporary data folder, and hands out the address with its token.
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

export const repoRoot = resolve(import.meta.dirname, '..', '..');
export const quorbitBinary = process.env.QUORBIT_BIN ?? join(repoRoot, 'build', 'quorbit');
export const webDist = join(repoRoot, 'web', 'dist');

export interface ServeOptions {
  /** Another build's quorbit than QUORBIT_BIN's. */
  binary?: string;
  port?: number;
  dataDir?: string;
  testHooks?: boolean;
  webDir?: string;
}

export interface ServeInstance {
  /** The printed address: origin, "/" and "#token=…". */
  url: string;
  origin: string;
  port: number;
  token: string;
  dataDir: string;
  /** Calls a bridge method the way the page does. */
  call<T = unknown>(method: string, params?: object): Promise<T>;
  stop(): Promise<void>;
  /** Ends the process with SIGKILL (a crash); the data folder stays. */
  kill(): Promise<void>;
}

export function freshDataDir(): string {
  return mkdtempSync(join(tmpdir(), 'quorbit-e2e-'));
}

/** A port that was free a moment ago, for tests that restart on the same origin. */
export function freePort(): Promise<number> {
  return new Promise((done, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address() as { port: number };
      server.close(() => done(port));
    });
  });
}

export async function startServe(options: ServeOptions = {}): Promise<ServeInstance> {
  const ownsDataDir = !options.dataDir;
  const dataDir = options.dataDir ?? freshDataDir();
  const args = ['serve', '--port', String(options.port ?? 0), '--data-dir', dataDir];
  if (options.testHooks) args.push('--test-hooks');
  if (options.webDir) args.push('--web-dir', options.webDir);
  const child = spawn(options.binary ?? quorbitBinary, args, { stdio: ['ignore', 'pipe', 'pipe'] });

  const url = await new Promise<string>((done, fail) => {
    let out = '';
    let err = '';
    const timer = setTimeout(() => fail(new Error(`quorbit serve printed no address: ${out}${err}`)), 10_000);
    child.stdout!.on('data', (chunk: Buffer) => {
      out += chunk.toString();
      const match = /(http:\/\/127\.0\.0\.1:\d+\/#token=[0-9a-f]+)/.exec(out);
      if (match) {
        clearTimeout(timer);
        done(match[1]);
      }
    });
    child.stderr!.on('data', (chunk: Buffer) => (err += chunk.toString()));
    child.once('exit', (code) => {
      clearTimeout(timer);
      fail(new Error(`quorbit serve exited with ${code}: ${out}${err}`));
    });
  });

  const parsed = new URL(url);
  const token = parsed.hash.replace('#token=', '');
  let nextId = 1;
  return {
    url,
    origin: parsed.origin,
    port: Number(parsed.port),
    token,
    dataDir,
    async call<T>(method: string, params: object = {}) {
      const response = await fetch(`${parsed.origin}/ipc/rpc`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', 'X-Quorbit-Token': token },
        body: JSON.stringify({ id: nextId++, method, params }),
      });
      const answer = (await response.json()) as { result?: T; error?: { message: string } };
      if (answer.error) throw new Error(answer.error.message);
      return answer.result as T;
    },
    stop: () => stopChild(child, ownsDataDir ? dataDir : undefined),
    kill: () => stopChild(child, undefined, 'SIGKILL'),
  };
}

function stopChild(child: ChildProcess, dataDir?: string, signal: NodeJS.Signals = 'SIGTERM'): Promise<void> {
  return new Promise((done) => {
    const finish = () => {
      if (dataDir) rmSync(dataDir, { recursive: true, force: true });
      done();
    };
    if (child.exitCode !== null || child.signalCode !== null) return finish();
    child.once('exit', finish);
    child.kill(signal);
  });
}
