#include "tests/hostile/Settings.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace hostile {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(HostileSettings, AValueThatIsNotAWholeNumberInRangeIsRefusedByName)
{
    const struct {
        const Setting& setting;
        std::vector<std::string> bad;
        std::string range;
    } kCases[] = {
        {kSeed, {"", "abc", "12x", " 12", "-5", "4294967296", "99999999999999999999"}, "from 0 to 4294967295"},
        {kPackets, {"", "abc", "12x", "1.5", "0", "-5", "1000000001"}, "from 1 to 1000000000"},
    };
    for (const auto& [setting, bad, range] : kCases) {
        for (const std::string& text : bad) {
            EXPECT_THAT([&] { readSetting(setting, text.c_str()); },
                        ThrowsMessage<std::invalid_argument>(StrEq(std::string(setting.name) + " is \"" + text +
                                                                   "\", which is not a whole number " + range)));
        }
    }
}

TEST(HostileSettings, AWholeNumberInRangeIsTakenAndNoneLeavesTheDefault)
{
    const struct {
        const Setting& setting;
        const char* text;
        int64_t value;
    } kCases[] = {
        {kSeed, nullptr, 1},
        {kSeed, "0", 0},
        {kSeed, "137", 137},
        {kSeed, "4294967295", 4294967295},
        {kPackets, nullptr, 1000},
        {kPackets, "1", 1},
        {kPackets, "1000000000", 1000000000},
    };
    for (const auto& [setting, text, value] : kCases)
        EXPECT_EQ(readSetting(setting, text), value) << setting.name << "=" << (text ? text : "(unset)");
}

/// What the suite's own program did when run with one setting changed.
struct SuiteRun {
    bool started = false;
    bool ended = false;
    int status = -1;
    std::string out;
    std::string errors;
};

/// Runs the cases that the filter names, and ends the program when it still runs after that long. The copy takes
/// none of the test framework's variables, so that a run split into shards, filtered, repeated or writing a report
/// neither takes cases from the copy nor has the copy write into its files.
SuiteRun runSuiteWith(const support::TempFolder& folder, const std::string& name, const std::string& value,
                      const std::string& cases = "Hostile.LoginSurvivesAndCanBeLeft",
                      std::chrono::seconds longest = std::chrono::seconds(20))
{
    const std::string prefix = name + "=";
    std::vector<std::string> variables{prefix + value};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        if (!entry.starts_with(prefix) && !entry.starts_with("GTEST_"))
            variables.emplace_back(entry);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=";
    filter += cases;
    char* arguments[] = {program.data(), filter.data(), nullptr};
    const std::string out = (folder.path() / "out").string();
    const std::string errors = (folder.path() / "errors").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t suite = 0;
    const int spawned = posix_spawn(&suite, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    SuiteRun run{.started = spawned == 0};
    if (!run.started)
        return run;

    const auto end = std::chrono::steady_clock::now() + longest;
    int status = 0;
    while (!(run.ended = waitpid(suite, &status, WNOHANG) == suite) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!run.ended) {
        kill(suite, SIGKILL);
        waitpid(suite, nullptr, 0);
    } else if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    run.out = folder.read("out");
    run.errors = folder.read("errors");
    return run;
}

TEST(HostileSettings, ABadValueStopsTheSuiteBeforeItsFirstCase)
{
    const support::TempFolder folder;
    const struct {
        const Setting& setting;
        std::string value;
        std::string message;
    } kCases[] = {
        {kSeed, "abc", "GAMEHALL_HOSTILE_SEED is \"abc\", which is not a whole number from 0 to 4294967295"},
        {kPackets, "0", "GAMEHALL_HOSTILE_PACKETS is \"0\", which is not a whole number from 1 to 1000000000"},
    };
    for (const auto& [setting, value, message] : kCases) {
        SCOPED_TRACE(std::string(setting.name) + "=" + value);
        // Stopping takes no longer than the program's start; a case that runs takes far longer.
        const SuiteRun run = runSuiteWith(folder, setting.name, value);
        ASSERT_TRUE(run.started);
        ASSERT_TRUE(run.ended) << "the suite still ran after 20 s:\n" << run.out;
        EXPECT_NE(run.status, 0);
        EXPECT_THAT(run.errors, HasSubstr(message + "\n"));
        EXPECT_THAT(run.out, Not(HasSubstr("[ RUN ")));
    }
}

TEST(HostileSettings, TheLobbyCasesPassAtTheSmallestCounts)
{
    const support::TempFolder folder;
    for (const char* packets : {"1", "10"}) {
        SCOPED_TRACE(packets);
        const SuiteRun run = runSuiteWith(folder, kPackets.name, packets, "HostileGame.LobbySurvivesAndCanBeLeft/*",
                                          std::chrono::seconds(120));
        ASSERT_TRUE(run.started);
        ASSERT_TRUE(run.ended) << "the suite still ran after 120 s";
        EXPECT_EQ(run.status, 0) << run.out.substr(run.out.size() - std::min<size_t>(run.out.size(), 4000));
        EXPECT_THAT(run.out, HasSubstr("[  PASSED  ] 18 tests."));
    }
}

} // namespace
} // namespace hostile
