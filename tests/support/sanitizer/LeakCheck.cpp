// Keeps the leak check to our own memory.

/// What the graphics driver keeps for the life of the process would look lost once the driver is unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}

/// Fontconfig points to its settings by offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

/// Following blocks of thread-local storage through __tls_get_addr guesses a block's bounds from the bytes in front of
/// it. The blocks of libraries opened later come from the sanitizer's heap, and for about one in a hundred of them the
/// guess reads a heap header as bounds, so that the leak check crashes while it scans. The blocks are heap memory that
/// each thread's table points to: the check reaches them without the guess.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
