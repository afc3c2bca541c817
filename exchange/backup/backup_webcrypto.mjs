// The web platform's side of the sealed-backup check: opens the sealed file
// C++ made with Node's WebCrypto and seals a document for C++ to open.
// Usage: node backup_webcrypto.mjs <input.json>   (prints JSON on stdout)
import { readFileSync } from 'node:fs';

const { subtle } = globalThis.crypto;
const enc = new TextEncoder();
const b64 = (bytes) => Buffer.from(bytes).toString('base64');
const unb64 = (text) => new Uint8Array(Buffer.from(text, 'base64'));

async function keyFor(password, salt, iterations) {
  const material = await subtle.importKey('raw', enc.encode(password), 'PBKDF2', false, ['deriveKey']);
  return subtle.deriveKey({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations }, material, { name: 'AES-GCM', length: 256 }, false, [
    'encrypt',
    'decrypt',
  ]);
}

const input = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const sealed = input.sealed;
const additionalData = enc.encode(input.label);
const openKey = await keyFor(input.password, unb64(sealed.kdf.salt), sealed.kdf.iterations);
const plain = await subtle.decrypt({ name: 'AES-GCM', iv: unb64(sealed.cipher.iv), additionalData }, openKey, unb64(sealed.data));
const opened = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(plain));

const salt = crypto.getRandomValues(new Uint8Array(16));
const iv = crypto.getRandomValues(new Uint8Array(12));
const iterations = 1000;
const sealKey = await keyFor(input.password, salt, iterations);
const data = await subtle.encrypt({ name: 'AES-GCM', iv, additionalData }, sealKey, enc.encode(input.document));
const web = {
  format: 'quorbit-backup-encrypted',
  version: 1,
  exportedAt: opened.exportedAt,
  kdf: { name: 'PBKDF2', hash: 'SHA-256', iterations, salt: b64(salt) },
  cipher: { name: 'AES-GCM', length: 256, iv: b64(iv) },
  data: b64(new Uint8Array(data)),
};
process.stdout.write(JSON.stringify({ opened, sealed: web }));
