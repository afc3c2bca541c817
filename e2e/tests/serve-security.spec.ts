// Serve mode answers only this machine's pages that hold the launch token.
import { request as httpRequest } from 'node:http';
import { test, expect } from '../support/fixtures';
import { startServe } from '../support/quorbit';

interface Reply {
  status: number;
  body: string;
}

// Raw HTTP so the test controls every header, Host included.
function send(port: number, method: string, path: string, headers: Record<string, string>, body = ''): Promise<Reply> {
  return new Promise((done, fail) => {
    const req = httpRequest({ host: '127.0.0.1', port, method, path, headers }, (res) => {
      let text = '';
      res.on('data', (chunk) => (text += chunk));
      res.on('end', () => done({ status: res.statusCode ?? 0, body: text }));
    });
    req.on('error', fail);
    req.end(body);
  });
}

const infoCall = JSON.stringify({ id: 1, method: 'app.info', params: {} });

test.describe('serve mode refuses', () => {
  test('calls and event streams without the right token', async ({ quorbit }) => {
    const json = { 'Content-Type': 'application/json' };
    const cases = [
      { what: 'no token', headers: json },
      { what: 'a wrong token', headers: { ...json, 'X-Quorbit-Token': 'f'.repeat(64) } },
      { what: 'a truncated token', headers: { ...json, 'X-Quorbit-Token': quorbit.token.slice(0, 32) } },
    ];
    for (const c of cases) {
      const reply = await send(quorbit.port, 'POST', '/ipc/rpc', c.headers, infoCall);
      expect(reply.status, c.what).toBe(401);
      expect(reply.body, c.what).not.toContain('0.1.0');
    }
    expect((await send(quorbit.port, 'GET', '/ipc/events', {})).status).toBe(401);
    // Only the event stream may carry the token in its address.
    const inAddress = await send(quorbit.port, 'POST', `/ipc/rpc?token=${quorbit.token}`, json, infoCall);
    expect(inAddress.status).toBe(401);
    expect(inAddress.body).not.toContain('0.1.0');
    const good = await send(quorbit.port, 'POST', '/ipc/rpc', { ...json, 'X-Quorbit-Token': quorbit.token }, infoCall);
    expect(good.status).toBe(200);
  });

  test('a Host that is not this machine, even with the token (DNS rebinding)', async ({ quorbit }) => {
    for (const host of ['rebound.example', `rebound.example:${quorbit.port}`, `192.168.1.5:${quorbit.port}`]) {
      const call = await send(
        quorbit.port,
        'POST',
        '/ipc/rpc',
        {
          Host: host,
          'Content-Type': 'application/json',
          'X-Quorbit-Token': quorbit.token,
        },
        infoCall,
      );
      expect(call.status, host).toBe(421);
      expect((await send(quorbit.port, 'GET', '/', { Host: host })).status, host).toBe(421);
    }
  });

  test('another origin, even with the token', async ({ page, quorbit }) => {
    const reply = await send(
      quorbit.port,
      'POST',
      '/ipc/rpc',
      {
        Origin: 'http://evil.example',
        'Content-Type': 'application/json',
        'X-Quorbit-Token': quorbit.token,
      },
      infoCall,
    );
    expect(reply.status).toBe(403);

    // A page of another origin in a real browser cannot call in either.
    const other = await startServe();
    try {
      await page.goto(other.origin + '/');
      const outcome = await page.evaluate(
        async ({ target, token }) => {
          try {
            const res = await fetch(`${target}/ipc/rpc`, {
              method: 'POST',
              headers: { 'Content-Type': 'application/json', 'X-Quorbit-Token': token },
              body: JSON.stringify({ id: 1, method: 'app.info', params: {} }),
            });
            return `answered ${res.status}`;
          } catch {
            return 'refused';
          }
        },
        { target: quorbit.origin, token: quorbit.token },
      );
      expect(outcome).toBe('refused');
    } finally {
      await other.stop();
    }
  });
});
