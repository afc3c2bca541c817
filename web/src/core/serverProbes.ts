// A sync request the browser refuses because the server allows no other
// origin (CORS) fails exactly as one to a server that is down: a NetworkError
// either way, by design. Only a no-cors fetch tells them apart (an answer,
// though unreadable, means the server is there), and its answer is a promise
// while the core's HTTP is synchronous. So the worker probes a server ahead:
// the address a call names (connecting, joining) before passing it, and a
// server whose request just failed before the next call.

const PROBE_TIMEOUT_MS = 5000;

interface Call {
  params?: Record<string, unknown>;
}

function otherOrigin(url: string): string | undefined {
  try {
    const origin = new URL(url).origin;
    return origin !== self.location.origin && /^https?:/.test(origin) ? origin : undefined;
  } catch {
    return undefined;
  }
}

/** The server addresses a bridge request names (a `url` parameter) on another origin. */
export function serverOriginsNamed(request: string): string[] {
  try {
    const parsed = JSON.parse(request) as Call | Call[];
    const calls = Array.isArray(parsed) ? parsed : [parsed];
    return calls
      .map((call) => call?.params?.url)
      .flatMap((url) => (typeof url === 'string' ? [otherOrigin(url.trim())] : []))
      .filter((origin): origin is string => origin !== undefined);
  } catch {
    return [];
  }
}

export class ServerProbes {
  // Origin -> whether its server answered the last probe.
  private answering = new Map<string, boolean>();
  private pending = new Map<string, Promise<void>>();

  /** For a failed request: true when the browser refused a server that is there. */
  refused(url: string): boolean {
    const origin = otherOrigin(url);
    if (!origin) return false; // the browser never refuses the app's own origin
    const verdict = this.answering.get(origin) === true;
    this.start(origin); // for the next call: the server may have gone since
    return verdict;
  }

  /** A request went through: the browser allows this origin, the verdict is stale. */
  reached(url: string): void {
    const origin = otherOrigin(url);
    if (origin) this.answering.delete(origin);
  }

  /** Probes the servers a request names and waits for every probe under way. */
  async ahead(request: string): Promise<void> {
    for (const origin of serverOriginsNamed(request)) this.start(origin);
    await Promise.all(this.pending.values());
  }

  private start(origin: string): void {
    if (this.pending.has(origin)) return;
    const done = probeServer(origin).then((answers) => {
      this.answering.set(origin, answers);
      this.pending.delete(origin);
    });
    this.pending.set(origin, done);
  }
}

// Any answer counts, whatever its status: the server (or its proxy) is there.
async function probeServer(origin: string): Promise<boolean> {
  try {
    await fetch(`${origin}/api/health`, {
      mode: 'no-cors',
      cache: 'no-store',
      credentials: 'omit',
      signal: AbortSignal.timeout(PROBE_TIMEOUT_MS),
    });
    return true;
  } catch {
    return false;
  }
}
