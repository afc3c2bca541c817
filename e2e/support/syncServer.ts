// The real quorbit-sync-server for browser tests: a child process on a
// loopback port with its own data folder and a test token, started in an
// empty folder so no .env file is read. It can stop and start again on the
// same port (the "server went away" cases).
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { freePort, quorbitBinary } from './quorbit';

export const SYNC_TOKEN = 'e2e-sync-token-0123456789-abcdefghijkl';
const serverBinary = process.env.QUORBIT_SYNC_SERVER_BIN ?? join(dirname(quorbitBinary), 'quorbit-sync-server');

export interface SyncServer {
  /** http://127.0.0.1:{port} */
  url: string;
  /** The server's database, kept across stop and start. */
  databaseFile: string;
  stop(): Promise<void>;
  /** Ends the process with SIGKILL (a crash); start() brings it back on the same data. */
  kill(): Promise<void>;
  start(): Promise<void>;
  dispose(): Promise<void>;
}

/** `settings`: more of the server's environment (WEB_APP_DIR, ALLOWED_ORIGINS). */
export async function startSyncServer(settings: Record<string, string> = {}): Promise<SyncServer> {
  const dir = mkdtempSync(join(tmpdir(), 'quorbit-e2e-sync-'));
  const port = await freePort();
  let child: ChildProcess | undefined;

  const start = () =>
    new Promise<void>((done, fail) => {
      const proc = spawn(serverBinary, [], {
        cwd: dir,
        env: { PATH: process.env.PATH, SYNC_TOKEN, PORT: String(port), DATA_DIR: join(dir, 'data'), ...settings },
        stdio: ['ignore', 'ignore', 'pipe'],
      });
      child = proc;
      let log = '';
      const timer = setTimeout(() => fail(new Error(`sync server did not start: ${log}`)), 10_000);
      proc.stderr!.on('data', (chunk: Buffer) => {
        log += chunk.toString();
        if (log.includes('listening on')) {
          clearTimeout(timer);
          done();
        }
      });
      proc.once('exit', (code) => {
        clearTimeout(timer);
        fail(new Error(`sync server exited with ${code}: ${log}`));
      });
    });

  const stop = (signal: NodeJS.Signals = 'SIGTERM') =>
    new Promise<void>((done) => {
      if (!child || child.exitCode !== null || child.signalCode !== null) return done();
      child.once('exit', () => done());
      child.kill(signal);
    });

  await start();
  return {
    url: `http://127.0.0.1:${port}`,
    databaseFile: join(dir, 'data', 'sync.sqlite'),
    stop: () => stop(),
    kill: () => stop('SIGKILL'),
    start,
    dispose: async () => {
      await stop();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}
