// Sanitizer defaults for the renderer tests, however they are started.
//
// The GL driver loads LLVM, whose thread-locals live in dynamic TLS blocks that
// glibc mallocs. gcc 12's runtime, on seeing __tls_get_addr return a block 16
// bytes into a page, takes the allocator's chunk header in front of it for an
// old glibc header and records a bogus range; the leak checker then faults
// scanning it at exit ("Tracer caught signal 11"). Where the block lands moves
// with the heap layout (even the length of argv[0]), so it strikes at random.
// Not tracking __tls_get_addr avoids the bad read and weakens nothing: those
// blocks stay reachable through the thread's dtv, and leaks are still reported.
#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
