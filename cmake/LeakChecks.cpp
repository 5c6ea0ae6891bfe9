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
