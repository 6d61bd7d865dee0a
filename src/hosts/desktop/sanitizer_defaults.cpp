// Built into each program of a sanitized build, whose runtime asks for it as it starts. Options in
// ASAN_OPTIONS still win.
//
// The leak check scans the thread-local blocks of libraries loaded at run time, such as the
// graphics driver's. When such a block begins 16 bytes into a page, the runtime that GCC 12 brings
// takes the two words in front of it for the start and size that old C libraries kept there. Here
// they are the heap's own header, so it scans a range that starts near address 0 and dies, after
// every test has passed. Where a block lands depends on how threads have shared out the heap, so
// this comes and goes with the load. Without the guess nothing goes unseen: the dynamic linker
// allocates those blocks, and the leak check counts whatever it allocated as reachable, and scans
// it, all the same.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "intercept_tls_get_addr=0";
}

// On an X server, SDL connects to the session bus, and that library keeps what it allocated for
// the connection until the process ends: SDL 2.26 cannot ask it to let go.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libdbus-1.so\n";
}
