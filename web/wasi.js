// The WASI calls the programs make, for one run of a command module: the
// arguments, standard input from bytes, standard output and error
// collected, the exit status kept. Standard input is a plain file, never a
// terminal, so a program stops at the first entry it cannot read, as from
// a pipe. A run given files has one directory, "/", holding them; what the
// program writes there (through a file of its own renamed into place, as
// the programs write) comes back with the run's output. A run given no
// files has no directory, and a program that names one gets its message.
const EBADF = 8, ENOENT = 44, ENOTCAPABLE = 76, ESPIPE = 70, DIRECTORY = 3, REGULAR_FILE = 4;
const OFLAGS_CREAT = 1, OFLAGS_TRUNC = 8, FDFLAGS_APPEND = 1, RIGHT_FD_WRITE = 64n;
const ROOT = 3;

// A program's module, compiled as it downloads where the server says it is
// WebAssembly; a plain static server may not say so, and then it is
// compiled from its bytes.
export function loadModule(url) {
  return fetch(url).then((response) =>
    WebAssembly.compileStreaming && response.headers.get("content-type") === "application/wasm"
      ? WebAssembly.compileStreaming(response)
      : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
}

function joined(chunks) {
  const all = new Uint8Array(chunks.reduce((total, chunk) => total + chunk.length, 0));
  let at = 0;
  for (const chunk of chunks) {
    all.set(chunk, at);
    at += chunk.length;
  }
  return all;
}

class Exit {
  constructor(status) { this.status = status; }
}

// files: { "/mreza.txt": "mreza: R1 + L2\n", ... }, each a string or bytes;
// the result's files: a Map of every file there after the run, by name.
export async function runCommand(module, input, args = [], files = null) {
  let memory, read = 0;
  const hasRoot = files !== null;
  const stored = new Map(Object.entries(files ?? {}).map(([name, content]) =>
    [name.replace(/^\/+/, ""), typeof content === "string" ? new TextEncoder().encode(content) : content]));
  const open = new Map();  // fd: { bytes, at } to read, { name, chunks } to write
  let nextFd = ROOT + 1;
  const pathAt = (path, length) =>
    new TextDecoder().decode(new Uint8Array(memory.buffer, path, length)).replace(/^(\.\/)+/, "");
  const argv = ["acnet", ...args].map((a) => new TextEncoder().encode(a + "\0"));
  const written = { 1: [], 2: [] };
  const view = () => new DataView(memory.buffer);
  // The (pointer, length) pairs of an iovec array.
  const pieces = (iovs, count) => Array.from({ length: count }, (_, k) =>
    [view().getUint32(iovs + 8 * k, true), view().getUint32(iovs + 8 * k + 4, true)]);
  const calls = {
    args_sizes_get(count, size) {
      view().setUint32(count, argv.length, true);
      view().setUint32(size, argv.reduce((total, a) => total + a.length, 0), true);
      return 0;
    },
    args_get(pointers, buffer) {
      for (const [k, a] of argv.entries()) {
        view().setUint32(pointers + 4 * k, buffer, true);
        new Uint8Array(memory.buffer, buffer, a.length).set(a);
        buffer += a.length;
      }
      return 0;
    },
    fd_read(fd, iovs, count, done) {
      const file = fd === 0 ? null : open.get(fd);
      if (fd !== 0 && !file)
        return EBADF;
      let total = 0;
      for (const [at, length] of pieces(iovs, count)) {
        const from = file ? file.at : read;
        const chunk = (file ? file.bytes : input).subarray(from, from + length);
        new Uint8Array(memory.buffer, at, chunk.length).set(chunk);
        if (file)
          file.at += chunk.length;
        else
          read += chunk.length;
        total += chunk.length;
        if (chunk.length < length)
          break;
      }
      view().setUint32(done, total, true);
      return 0;
    },
    fd_write(fd, iovs, count, done) {
      const chunks = written[fd] ?? open.get(fd)?.chunks;
      if (!chunks)
        return EBADF;
      let total = 0;
      for (const [at, length] of pieces(iovs, count)) {
        chunks.push(new Uint8Array(memory.buffer, at, length).slice());
        total += length;
      }
      view().setUint32(done, total, true);
      return 0;
    },
    fd_fdstat_get(fd, stat) {
      if (fd > ROOT && !open.has(fd) || fd === ROOT && !hasRoot)
        return EBADF;
      new Uint8Array(memory.buffer, stat, 24).fill(0);
      view().setUint8(stat, fd === ROOT ? DIRECTORY : REGULAR_FILE);
      view().setBigUint64(stat + 8, ~0n, true);
      view().setBigUint64(stat + 16, ~0n, true);
      return 0;
    },
    fd_seek: () => ESPIPE,
    fd_close(fd) {
      const file = open.get(fd);
      if (file?.chunks)
        stored.set(file.name, joined(file.chunks));
      open.delete(fd);
      return 0;
    },
    fd_fdstat_set_flags: () => 0,
    // The one directory, "/", when the run has files.
    fd_prestat_get(fd, prestat) {
      if (fd !== ROOT || !hasRoot)
        return EBADF;
      view().setUint32(prestat, 0, true);
      view().setUint32(prestat + 4, 1, true);
      return 0;
    },
    fd_prestat_dir_name(fd, path, length) {
      if (fd !== ROOT || !hasRoot || length < 1)
        return EBADF;
      view().setUint8(path, "/".charCodeAt(0));
      return 0;
    },
    path_open(dirFd, dirFlags, path, length, oflags, rightsBase, rightsInheriting, fdflags, opened) {
      if (dirFd !== ROOT || !hasRoot)
        return EBADF;
      const name = pathAt(path, length);
      if (oflags & (OFLAGS_CREAT | OFLAGS_TRUNC) || BigInt(rightsBase) & RIGHT_FD_WRITE) {
        // Written whole, from the start: the programs write no other way.
        if (!(oflags & OFLAGS_CREAT) && !stored.has(name) || fdflags & FDFLAGS_APPEND || name.includes("/"))
          return ENOTCAPABLE;
        open.set(nextFd, { name, chunks: [] });
      } else {
        if (!stored.has(name))
          return ENOENT;
        open.set(nextFd, { bytes: stored.get(name), at: 0 });
      }
      view().setUint32(opened, nextFd++, true);
      return 0;
    },
    path_rename(fd, oldPath, oldLength, newFd, newPath, newLength) {
      const from = pathAt(oldPath, oldLength), to = pathAt(newPath, newLength);
      if (fd !== ROOT || newFd !== ROOT || !hasRoot || !stored.has(from))
        return ENOENT;
      stored.set(to, stored.get(from));
      stored.delete(from);
      return 0;
    },
    path_unlink_file(fd, path, length) {
      return fd === ROOT && hasRoot && stored.delete(pathAt(path, length)) ? 0 : ENOENT;
    },
    path_remove_directory: () => ENOTCAPABLE,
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
  // The output's own bytes too: a byte order mark the text would lose.
  const bytes = joined(written[1]);
  const text = (all) => new TextDecoder().decode(all);
  return { status, out: text(bytes), err: text(joined(written[2])), bytes, files: stored };
}
