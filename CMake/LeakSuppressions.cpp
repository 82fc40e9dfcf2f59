/// Fontconfig links its records by offsets, which the leak checker cannot follow.
/// The decoders, the session bus and the web engine each lose a few blocks of their own.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libavutil\nleak:libdbus-1\nleak:libQt6WebEngineCore";
}

/// A run that is clean prints nothing.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps every library mapped until the program ends. The graphics driver that a window loads is unloaded with it,
/// and the blocks that only its globals pointed to would then count as leaks of an unknown module.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}
