// Linked into sanitized executables only, so that LeakSanitizer reports our leaks and no one else's.

/// Unloading a library (the graphics driver, for one) takes its globals with it, and all that they pointed to
/// would then count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

/// GLib never frees its table of names, nor Qt Multimedia a sound context that failed to connect, nor Qt
/// Quick's software renderer the texture of a picture destroyed after the last frame.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:g_malloc\nleak:libpulse.so\nleak:QSGTexture::QSGTexture\n";
}

/// The leak check reads the bounds of each thread's dynamic TLS blocks from what it saw `__tls_get_addr`
/// return. For a block that sits 16 bytes into a page it takes the allocator's own chunk header for the
/// C library's old block header, keeps a made-up range, and its tracer crashes on reading it at exit. The
/// blocks are heap chunks that the thread's vector of them points to, so the check finds them without that
/// guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
