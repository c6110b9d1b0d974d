// The six WASI calls the calculator makes, for one run of a command module:
// standard input from bytes, standard output and error collected, the exit
// status kept. Standard input is a plain file, never a terminal, so the
// program stops at the first entry it cannot read, as from a pipe.
const EBADF = 8, ESPIPE = 70, REGULAR_FILE = 4;

class Exit {
  constructor(status) { this.status = status; }
}

export async function runCommand(module, input) {
  let memory, read = 0;
  const written = { 1: [], 2: [] };
  const view = () => new DataView(memory.buffer);
  // The (pointer, length) pairs of an iovec array.
  const pieces = (iovs, count) => Array.from({ length: count }, (_, k) =>
    [view().getUint32(iovs + 8 * k, true), view().getUint32(iovs + 8 * k + 4, true)]);
  const calls = {
    fd_read(fd, iovs, count, done) {
      if (fd !== 0)
        return EBADF;
      let total = 0;
      for (const [at, length] of pieces(iovs, count)) {
        const chunk = input.subarray(read, read + length);
        new Uint8Array(memory.buffer, at, chunk.length).set(chunk);
        read += chunk.length;
        total += chunk.length;
        if (chunk.length < length)
          break;
      }
      view().setUint32(done, total, true);
      return 0;
    },
    fd_write(fd, iovs, count, done) {
      if (!written[fd])
        return EBADF;
      let total = 0;
      for (const [at, length] of pieces(iovs, count)) {
        written[fd].push(new Uint8Array(memory.buffer, at, length).slice());
        total += length;
      }
      view().setUint32(done, total, true);
      return 0;
    },
    fd_fdstat_get(fd, stat) {
      if (fd > 2)
        return EBADF;
      new Uint8Array(memory.buffer, stat, 24).fill(0);
      view().setUint8(stat, REGULAR_FILE);
      view().setBigUint64(stat + 8, ~0n, true);
      return 0;
    },
    fd_seek: () => ESPIPE,
    fd_close: () => 0,
    proc_exit(status) {
      throw new Exit(status);
    },
  };
  const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: calls });
  memory = instance.exports.memory;
  let status = 0;
  try {
    instance.exports._start();
  } catch (e) {
    if (!(e instanceof Exit))
      throw e;
    status = e.status;
  }
  const text = (chunks) => new TextDecoder().decode(new Uint8Array(
    chunks.flatMap((chunk) => [...chunk])));
  return { status, out: text(written[1]), err: text(written[2]) };
}
