// Keeps the leak check to our own memory. Every program of a build with AddressSanitizer links this: the tests, the
// game and the toolkit's program.

/// What the graphics driver keeps for the life of the process would look lost once the driver is unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}

/// What the desktop's libraries keep until the process ends, which the leak check cannot tell from a leak:
/// - fontconfig points to its settings by offsets, which the check cannot follow;
/// - D-Bus, which the window's library and the toolkit open, keeps its connection's buffers for the process's life;
/// - GLib and the web engine's script engine keep blocks for the process's life too. Their code is built without frame
///   pointers, so a report holds no frame beyond theirs: a block that our code asked GLib for and lost would be
///   suppressed as well, and only the toolkit's program asks GLib for memory.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n"
           "leak:libglib-2.0\n"
           "leak:libjavascriptcoregtk\n";
}

/// Following blocks of thread-local storage through __tls_get_addr guesses a block's bounds from the bytes in front of
/// it. The blocks of libraries opened later come from the sanitizer's heap, and for about one in a hundred of them the
/// guess reads a heap header as bounds, so that the leak check crashes while it scans. The blocks are heap memory that
/// each thread's table points to: the check reaches them without the guess.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
