// Plays the web platform's side of the interoperability test with WebCrypto:
// opens what the C++ vault sealed and seals its own for C++ to open.
// Usage: node webcrypto_interop.mjs <input.json>   (prints JSON on stdout)
import { readFileSync } from 'node:fs';

const { subtle } = globalThis.crypto;
const enc = new TextEncoder();
const dec = new TextDecoder('utf-8', { fatal: true });
const b64 = (bytes) => Buffer.from(bytes).toString('base64');
const unb64 = (text) => new Uint8Array(Buffer.from(text, 'base64'));

async function wrappingKey(password, salt, iterations) {
  const material = await subtle.importKey('raw', enc.encode(password), 'PBKDF2', false, ['deriveKey']);
  return subtle.deriveKey({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations }, material,
    { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
}

const gcm = (iv, label) => (label === undefined ? { name: 'AES-GCM', iv } : { name: 'AES-GCM', iv, additionalData: enc.encode(label) });

const input = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const out = {};

// What C++ sealed.
const wk = input.wrappedKey;
const unwrapKey = await wrappingKey(input.password, unb64(wk.salt), wk.iterations);
const raw = new Uint8Array(await subtle.decrypt(gcm(unb64(wk.iv)), unwrapKey, unb64(wk.wrapped)));
const dataKey = await subtle.importKey('raw', raw, 'AES-GCM', false, ['encrypt', 'decrypt']);
raw.fill(0);
const plain = await subtle.decrypt(gcm(unb64(input.record.iv), input.record.label), dataKey, unb64(input.record.data));
out.openedRecord = JSON.parse(dec.decode(plain));
const pe = input.passwordEnvelope;
const peKey = await wrappingKey(input.password, unb64(pe.kdf.salt), pe.kdf.iterations);
out.openedText = dec.decode(await subtle.decrypt(gcm(unb64(pe.cipher.iv), input.passwordLabel), peKey, unb64(pe.data)));

// What the web platform seals.
const newRaw = crypto.getRandomValues(new Uint8Array(32));
const salt = crypto.getRandomValues(new Uint8Array(16));
const iv = crypto.getRandomValues(new Uint8Array(12));
const iterations = 1000;
const wrapKey = await wrappingKey(input.password, salt, iterations);
const wrapped = new Uint8Array(await subtle.encrypt(gcm(iv), wrapKey, newRaw));
out.wrappedKey = { v: 1, salt: b64(salt), iterations, iv: b64(iv), wrapped: b64(wrapped) };
const webKey = await subtle.importKey('raw', newRaw, 'AES-GCM', false, ['encrypt', 'decrypt']);
newRaw.fill(0);
const recIv = crypto.getRandomValues(new Uint8Array(12));
const recData = await subtle.encrypt(gcm(recIv, input.record.label), webKey, enc.encode(JSON.stringify(input.valueForCpp)));
out.record = { iv: b64(recIv), data: b64(new Uint8Array(recData)) };
const pSalt = crypto.getRandomValues(new Uint8Array(16));
const pIv = crypto.getRandomValues(new Uint8Array(12));
const pKey = await wrappingKey(input.password, pSalt, iterations);
const pData = await subtle.encrypt(gcm(pIv, input.passwordLabel), pKey, enc.encode(input.textForCpp));
out.passwordEnvelope = {
  kdf: { name: 'PBKDF2', hash: 'SHA-256', iterations, salt: b64(pSalt) },
  cipher: { name: 'AES-GCM', length: 256, iv: b64(pIv) },
  data: b64(new Uint8Array(pData)),
};
process.stdout.write(JSON.stringify(out));
