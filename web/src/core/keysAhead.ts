// The core derives a password's key synchronously, which in the browser means
// @noble/hashes: about twenty times slower than WebCrypto, whose answer is a
// promise. So before a call that opens the stored key (unlock, or checking
// the current password), the worker derives with WebCrypto for the stored
// salts, and the core's derivation takes that result instead of computing it.
// Anything not derived ahead (a new password's fresh salt) is still computed.

interface Derived {
  ticket: number;
  password: Uint8Array;
  salt: Uint8Array;
  iterations: number;
  key: Uint8Array;
}

export interface StoredWrap {
  salt: string; // Base64
  iterations: number;
}

// Which password of which call opens the stored key.
const OPENS_STORED_KEY: Record<string, string> = {
  'session.unlock': 'password',
  'session.changePassword': 'currentPassword',
};

interface Call {
  method?: string;
  params?: Record<string, unknown>;
}

function passwordOf({ method, params }: Call): string | undefined {
  const field = method ? OPENS_STORED_KEY[method] : undefined;
  const password = field ? params?.[field] : undefined;
  return typeof password === 'string' && password !== '' ? password : undefined;
}

/** The password of a call, or of the first call sent together, that opens the stored key. */
export function passwordOpeningStoredKey(request: string): string | undefined {
  try {
    const parsed = JSON.parse(request) as Call | Call[];
    const calls = Array.isArray(parsed) ? parsed : [parsed];
    return calls.map(passwordOf).find((password) => password !== undefined);
  } catch {
    return undefined;
  }
}

const sameBytes = (a: Uint8Array, b: Uint8Array) => a.length === b.length && a.every((byte, i) => byte === b[i]);

export class KeysAhead {
  private derived: Derived[] = [];

  /** Derives for the call with this ticket; kept until its answer. */
  async derive(ticket: number, password: string, wraps: StoredWrap[]): Promise<void> {
    const passwordBytes = new TextEncoder().encode(password);
    const material = await crypto.subtle.importKey('raw', passwordBytes, 'PBKDF2', false, ['deriveBits']);
    for (const wrap of wraps) {
      const salt = Uint8Array.from(atob(wrap.salt), (c) => c.charCodeAt(0));
      const bits = await crypto.subtle.deriveBits(
        { name: 'PBKDF2', salt, iterations: wrap.iterations, hash: 'SHA-256' },
        material,
        256,
      );
      this.derived.push({
        ticket,
        password: passwordBytes,
        salt,
        iterations: wrap.iterations,
        key: new Uint8Array(bits),
      });
    }
  }

  /** The key derived ahead for exactly these inputs, written into `out`. */
  take(password: Uint8Array, salt: Uint8Array, iterations: number, out: Uint8Array): boolean {
    const found = this.derived.find(
      (d) => d.iterations === iterations && sameBytes(d.salt, salt) && sameBytes(d.password, password),
    );
    if (!found) return false;
    out.set(found.key);
    return true;
  }

  /** Wipes what was derived for a call once it has answered. */
  release(ticket: number): void {
    for (const d of this.derived.filter((d) => d.ticket === ticket)) {
      d.key.fill(0);
      d.password.fill(0);
    }
    this.derived = this.derived.filter((d) => d.ticket !== ticket);
  }
}

export interface CoreCalls {
  ccall(name: 'quorbit_key_wraps', returns: 'string', types: [], args: []): string;
  ccall(name: 'quorbit_call', returns: null, types: ['number', 'string'], args: [number, string]): void;
}

/** Hands a bridge request to the core, first deriving with WebCrypto the key an unlock will need. */
export async function passToCore(core: CoreCalls, keysAhead: KeysAhead, ticket: number, request: string) {
  const password = passwordOpeningStoredKey(request);
  if (password) {
    const wraps = JSON.parse(core.ccall('quorbit_key_wraps', 'string', [], [])) as StoredWrap[];
    // Without WebCrypto the core derives the key itself, only slower.
    await keysAhead.derive(ticket, password, wraps).catch(() => undefined);
  }
  core.ccall('quorbit_call', null, ['number', 'string'], [ticket, request]);
}
