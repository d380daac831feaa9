// Preloaded into the client's processes by a window test: the web engine's page process ends as soon as it starts,
// as it does on a desktop where it cannot start (a sandbox that the desktop refuses, a driver that crashes at once).
// Every other process goes on as usual.

#include <unistd.h>

#include <cstring>

namespace {

[[gnu::constructor]] void endTheWebProcess()
{
    char executable[4096];
    const ssize_t size = readlink("/proc/self/exe", executable, sizeof executable - 1);
    if (size <= 0)
        return;
    executable[size] = '\0';
    if (std::strstr(executable, "WebKitWebProcess"))
        _exit(1);
}

} // namespace
