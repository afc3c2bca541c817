// The web build served the way any plain static web server serves it
// (Python's http.server): no core, no headers of ours.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { freePort, repoRoot } from './quorbit';

export const webBuild = process.env.QUORBIT_WEB_OUT ?? join(repoRoot, process.env.BUILD ?? 'build', 'web');

export interface StaticServer {
  url: string;
  port: number;
  stop(): Promise<void>;
}

export async function startStaticServer(port?: number): Promise<StaticServer> {
  if (!existsSync(join(webBuild, 'index.html'))) throw new Error(`${webBuild} is missing: run make web first`);
  const chosen = port ?? (await freePort());
  const child = spawn(
    'python3',
    ['-m', 'http.server', String(chosen), '--bind', '127.0.0.1', '--directory', webBuild],
    {
      stdio: ['ignore', 'ignore', 'pipe'],
    },
  );
  const url = `http://127.0.0.1:${chosen}/`;
  // Ready once it answers (Python starts slowly on a busy machine).
  const giveUpAt = Date.now() + 30_000;
  for (;;) {
    try {
      if ((await fetch(url)).ok) break;
    } catch {
      if (Date.now() > giveUpAt) throw new Error('the static server did not start');
      await new Promise((done) => setTimeout(done, 50));
    }
  }
  return {
    url,
    port: chosen,
    stop: () =>
      new Promise((done) => {
        // Stopped already: it exits by the signal, with no exit code.
        if (child.exitCode !== null || child.signalCode !== null) return done();
        child.once('exit', () => done());
        child.kill();
      }),
  };
}
