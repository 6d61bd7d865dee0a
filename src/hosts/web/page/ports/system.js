const SUCCESS = 0;
const BAD_DESCRIPTOR = 8;
const VIEW_BYTES = 8;

// The little that the C library asks of a system: somewhere to put its last words before it aborts.
export function systemPort(memory) {
  return {
    fd_close: () => BAD_DESCRIPTOR,
    fd_seek: () => BAD_DESCRIPTOR,
    fd_write(_descriptor, views, count, written) {
      const pieces = Array.from({ length: count }, (_, i) => memory.text(views + i * VIEW_BYTES));
      console.error(pieces.join(''));
      memory.setNumber(Uint32Array, written, new Blob(pieces).size);
      return SUCCESS;
    },
  };
}
