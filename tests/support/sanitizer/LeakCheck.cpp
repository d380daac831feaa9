// Keeps the leak check to our own memory, and runs it while the process is quiet.

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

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

namespace {

/// Checks for leaks once the tests are over, before the process ends.
///
/// At exit the graphics driver's threads are being taken down while the check reads every thread's memory, and now
/// and then the check itself crashed on a thread that was going away. After the last test every thread is idle, and
/// what the managers still hold is reachable, so a lost block is a real leak. The check runs once: the one at exit
/// is then skipped.
class LeakCheckAfterTheTests : public testing::Environment {
public:
    void TearDown() override { __lsan_do_leak_check(); }
};

[[maybe_unused]] testing::Environment* const leakCheck = testing::AddGlobalTestEnvironment(new LeakCheckAfterTheTests);

} // namespace
