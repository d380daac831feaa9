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
