// A device file read through a cache of large blocks. SQLite reads a page
// (4 KiB) at a time and each read of an Origin Private File System handle
// costs a round trip (about a quarter of a millisecond in Chromium), so an
// unlock of 20 000 tasks spent three quarters of its time in 3 000 reads.
// Blocks are read once, whole, and kept in step with every write, which
// still goes straight to the file; the oldest blocks are dropped past the
// limit, so memory stays bounded however large the database grows.
import type { StoredFile } from './storage';

export const BLOCK_BYTES = 256 * 1024;
export const MAX_BLOCKS = 128;

export function blockCached(file: StoredFile, blockBytes = BLOCK_BYTES, maxBlocks = MAX_BLOCKS): StoredFile {
  // Block index → its bytes (always blockBytes long; past the end of the file, zeros).
  const blocks = new Map<number, Uint8Array>();
  let size = file.size();

  const blockAt = (index: number): Uint8Array => {
    const cached = blocks.get(index);
    if (cached) {
      // Most recently used last, so the first is the one to drop.
      blocks.delete(index);
      blocks.set(index, cached);
      return cached;
    }
    const block = new Uint8Array(blockBytes);
    const start = index * blockBytes;
    if (start < size) file.read(block.subarray(0, Math.min(blockBytes, size - start)), start);
    blocks.set(index, block);
    if (blocks.size > maxBlocks) blocks.delete(blocks.keys().next().value!);
    return block;
  };

  return {
    read(into, at) {
      const count = Math.max(0, Math.min(into.length, size - at));
      for (let done = 0; done < count;) {
        const offset = (at + done) % blockBytes;
        const block = blockAt(Math.floor((at + done) / blockBytes));
        const part = Math.min(count - done, blockBytes - offset);
        into.set(block.subarray(offset, offset + part), done);
        done += part;
      }
      return count;
    },
    write(data, at) {
      const written = file.write(data, at);
      // Only blocks already cached follow; others are read when next needed.
      for (let done = 0; done < written;) {
        const index = Math.floor((at + done) / blockBytes);
        const offset = (at + done) % blockBytes;
        const part = Math.min(written - done, blockBytes - offset);
        blocks.get(index)?.set(data.subarray(done, done + part), offset);
        done += part;
      }
      size = Math.max(size, at + written);
      return written;
    },
    truncate(newSize) {
      file.truncate(newSize);
      for (const [index, block] of blocks) {
        const start = index * blockBytes;
        if (start >= newSize) blocks.delete(index);
        else if (start + blockBytes > newSize) block.fill(0, newSize - start);
      }
      size = newSize;
    },
    size: () => size,
    flush: () => file.flush(),
  };
}
