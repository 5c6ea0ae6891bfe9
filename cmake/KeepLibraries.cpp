// Linked into sanitized executables only. Unloading a library (the graphics driver, for one) takes its globals
// with it, and LeakSanitizer would then report all that they pointed to.
extern "C" int dlclose(void*) {
    return 0;
}
