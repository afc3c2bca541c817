// The files the core's SQLite reads and writes, for the browser build: the
// database and its journal on the Origin Private File System through
// synchronous access handles (opened once, before the core starts, because
// opening one is asynchronous), anything else in memory. Every call is
// synchronous; flush() is what makes a committed transaction durable.

import { blockCached } from './blockCache';

interface SyncAccessHandle {
  read(into: Uint8Array, options: { at: number }): number;
  write(data: Uint8Array, options: { at: number }): number;
  truncate(size: number): void;
  getSize(): number;
  flush(): void;
  close(): void;
}

export interface StoredFile {
  read(into: Uint8Array, at: number): number;
  write(data: Uint8Array, at: number): number;
  truncate(size: number): void;
  size(): number;
  flush(): void;
}

export class MemoryFile implements StoredFile {
  private bytes = new Uint8Array(0);
  private length = 0;

  read(into: Uint8Array, at: number): number {
    const count = Math.max(0, Math.min(into.length, this.length - at));
    into.set(this.bytes.subarray(at, at + count));
    return count;
  }

  write(data: Uint8Array, at: number): number {
    const end = at + data.length;
    if (end > this.bytes.length) {
      const grown = new Uint8Array(Math.max(end, this.bytes.length * 2));
      grown.set(this.bytes.subarray(0, this.length));
      this.bytes = grown;
    }
    this.bytes.set(data, at);
    this.length = Math.max(this.length, end);
    return data.length;
  }

  truncate(size: number): void {
    if (size < this.length) this.bytes.fill(0, size, this.length);
    this.length = size;
  }

  size(): number {
    return this.length;
  }

  flush(): void {}
}

function handleFile(handle: SyncAccessHandle): StoredFile {
  return {
    read: (into, at) => handle.read(into, { at }),
    write: (data, at) => handle.write(data, { at }),
    truncate: (size) => handle.truncate(size),
    size: () => handle.getSize(),
    flush: () => handle.flush(),
  };
}

// The database and the companions SQLite may make beside it.
export const KEPT_NAMES = ['quorapp.sqlite', 'quorapp.sqlite-journal', 'quorapp.sqlite-wal'];

function baseName(path: string): string {
  return path.slice(path.lastIndexOf('/') + 1);
}

export class FileStore {
  // Files by path; a file whose size is 0 does not exist for SQLite.
  private readonly files = new Map<string, StoredFile>();
  private readonly open = new Map<number, StoredFile>();
  private nextId = 1;

  private constructor(
    private readonly kept: Map<string, StoredFile>,
    readonly durable: boolean,
  ) {}

  // The device's own files when the browser offers them, else memory.
  static async create(): Promise<FileStore> {
    try {
      const root = await navigator.storage.getDirectory();
      const kept = new Map<string, StoredFile>();
      for (const name of KEPT_NAMES) {
        const file = await root.getFileHandle(name, { create: true });
        const open = (file as unknown as { createSyncAccessHandle(): Promise<SyncAccessHandle> })
          .createSyncAccessHandle;
        if (typeof open !== 'function') throw new Error('no synchronous access handles');
        kept.set(name, blockCached(handleFile(await open.call(file))));
      }
      return new FileStore(kept, true);
    } catch {
      return new FileStore(new Map(), false);
    }
  }

  /** Kept files the host provides itself (Node's own files, in tests). */
  static over(kept: Map<string, StoredFile>): FileStore {
    return new FileStore(kept, true);
  }

  private find(path: string): StoredFile | undefined {
    return this.kept.get(baseName(path)) ?? this.files.get(path);
  }

  openFile(path: string, create: boolean): number {
    let file = path ? this.find(path) : undefined;
    if (!file) {
      if (!create && path) return -1;
      file = new MemoryFile();
      if (path) this.files.set(path, file);
    }
    const id = this.nextId++;
    this.open.set(id, file);
    return id;
  }

  closeFile(id: number): void {
    this.open.delete(id);
  }

  fileOf(id: number): StoredFile {
    const file = this.open.get(id);
    if (!file) throw new Error('file is not open');
    return file;
  }

  remove(path: string): void {
    const file = this.find(path);
    if (!file) return;
    file.truncate(0);
    file.flush();
  }

  exists(path: string): boolean {
    return (this.find(path)?.size() ?? 0) > 0;
  }
}
