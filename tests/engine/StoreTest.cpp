/*
 * Tests the key-value store against its file: values of every type, damaged files, a full disk and
 * a process killed while saving. A setter saves at once, so the tests open a second Store on the
 * same path to see what really reached the disk. Values live in memory as well, which is why a
 * failed save can be made good by a later one. Reading what is absent or of another type gives the
 * default.
 */
#include "engine/Store.h"

#include "engine/Json.h"

#include "tests/support/EngineTest.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using StoreTest = support::EngineTest;

TEST_F(StoreTest, EveryTypeOutlastsTheRunInAFileOfTheOwnersAlone)
{
    // Zero, and bytes that are not valid UTF-8, would not survive being stored as plain text.
    const std::vector<uint8_t> bytes{0, 1, 0x80, 0xFF};
    store().setBool("mute", true);
    store().setInt("least", std::numeric_limits<int>::min());
    store().setFloat("volume", 0.1f);
    store().setString("name \"x\"", "玩家\n\\");
    store().setBytes("blob", bytes);
    store().setInt("gone", 1);
    store().remove("gone");

    // The first store is still open, so this one sees only what the setters have already written.
    const Store next;
    EXPECT_TRUE(next.getBool("mute"));
    EXPECT_EQ(next.getInt("least"), std::numeric_limits<int>::min());
    EXPECT_EQ(next.getFloat("volume"), 0.1f);
    EXPECT_EQ(next.getString("name \"x\""), "玩家\n\\");
    EXPECT_EQ(next.getBytes("blob"), bytes);
    EXPECT_EQ(next.getInt("gone", 7), 7);
    EXPECT_EQ(next.getInt("name \"x\"", 7), 7);
    EXPECT_TRUE(next.getBytes("name \"x\"").empty());

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(next.file()).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(StoreTest, CorruptFileIsOneLogLineAndAFreshStart)
{
    // The good value shares its line with the damage, and rescue works by whole lines, so "a" is
    // lost too.
    const std::string file = folder.write("broken.json", "{\"a\": \"1\", \xff");
    logs.clear();
    Store broken(file);
    EXPECT_THAT(logs.lines(), testing::ElementsAre(testing::HasSubstr("broken.json")));
    EXPECT_FALSE(broken.has("a"));

    // A store that began with a broken file must still be able to save over it.
    broken.setInt("b", 2);
    EXPECT_EQ(Store(file).getInt("b"), 2);
}

TEST_F(StoreTest, ADamagedFileIsKeptAsideAndEveryLineThatReadsWholeIsKept)
{
    const auto file = folder.path() / "store.json";
    {
        Store sound(file);
        for (const char* key : {"a", "b", "c"})
            sound.setString(key, std::string("value of ") + key);
    }
    // The line of "b" has bytes of another file in it.
    std::string damaged = folder.read("store.json");
    // Four characters inside the value of "b" give way to a control byte, a byte that UTF-8 never
    // uses and a quote that ends the string too early. The lines around it stay whole.
    damaged.replace(damaged.find("\"b\"") + 6, 4, "\x01\xff\"");

    std::vector<std::filesystem::path> copies;
    for (int time = 1; time <= 2; ++time) {
        folder.write("store.json", damaged);
        logs.clear();
        const Store store(file);
        EXPECT_EQ(store.getString("a"), "value of a");
        EXPECT_FALSE(store.has("b"));
        EXPECT_EQ(store.getString("c"), "value of c");
        // What was kept is saved at once, in the form that every build reads.
        EXPECT_TRUE(Json::parse(folder.read("store.json")).isObject());
        // Opening the repaired file must log nothing, since the check below allows a single line
        // for the whole round.
        EXPECT_EQ(Store(file).getString("c"), "value of c");

        // A second damage, within the same second, does not take the first one's copy.
        copies = support::keptAside(file);
        // One copy after the first round, two after the second: a copy must not overwrite an
        // earlier one.
        ASSERT_THAT(copies, testing::SizeIs(time));
        EXPECT_THAT(logs.lines(), testing::ElementsAre(testing::AllOf(
                                      testing::HasSubstr(file.string() + " is damaged; its bytes are kept in "),
                                      testing::HasSubstr("the 2 values that read whole are kept"))));
    }
    // The copies hold the damaged bytes unchanged, not the rescued form.
    for (const auto& copy : copies)
        EXPECT_EQ(folder.read(copy.filename().string()), damaged);
}

TEST_F(StoreTest, OnAFullDiskTheSavesThatFailSayWhyOnceAndTheNextThatCanSavesEveryValue)
{
    const auto file = folder.path() / "full.json";
    Store(file).setString("early", "kept");
    support::FullDisk disk(folder.path());
    if (!disk.ready())
        GTEST_SKIP() << "this machine lets no test mount a file system of its own";
    Store store(file);
    logs.clear();
    store.setString("a", "1");
    store.setString("b", "2");
    // Two saves fail for the same reason, but only the first is logged.
    EXPECT_THAT(logs.lines(),
                testing::ElementsAre("Cannot save the store " + file.string() + " (No space left on device)"));
    // The value is in the first store's memory only; a store opened now cannot see it.
    EXPECT_FALSE(Store(file).has("b"));

    disk.makeRoom();
    // Saving writes all values, so this one call also brings "a" and "b" to the disk.
    store.setString("c", "3");
    const Store after(file);
    for (const auto key : {"early", "a", "b", "c"})
        EXPECT_EQ(after.getString(key), store.getString(key)) << key;
}

TEST_F(StoreTest, AFolderInItsPlaceOnAFullDiskGoesAsideAndTheStoreIsSavedWhenThereIsRoom)
{
    const auto file = folder.path() / "store.json";
    // Writing a file below it makes "store.json" itself a folder, so the store cannot open or
    // replace it as a file.
    folder.write("store.json/left by a tool", "x");
    support::FullDisk disk(folder.path());
    if (!disk.ready())
        GTEST_SKIP() << "this machine lets no test mount a file system of its own";
    logs.clear();
    Store store(file);
    store.setString("a", "1");
    // The move and the failed write are told in one line, not two.
    EXPECT_THAT(logs.lines(), testing::ElementsAre(
                                  testing::AllOf(testing::HasSubstr(" is a folder; it is moved to "),
                                                 testing::HasSubstr("cannot be written (No space left on device)"))));
    disk.makeRoom();
    store.setString("b", "2");
    // This value was set while the disk was full and reached the file with the save of "b".
    EXPECT_EQ(Store(file).getString("a"), "1");
    EXPECT_EQ(Store(file).getString("b"), "2");
}

TEST_F(StoreTest, KillDuringASaveLosesNothingSavedBefore)
{
    const auto file = folder.path() / "killed.json";
    Store(file).setString("early", "kept");

    // The limit and the signal handler below apply to the child alone; the test process goes on
    // unharmed.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The system ends the process in the middle of writing a file larger than this.
        const rlimit small{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &small);
        // Passing the 1000 bytes raises SIGXFSZ, and the handler turns it into SIGKILL, which runs
        // no destructor or other clean-up, as in a real kill.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Store(file).setString("a long value", std::string(5000, 'x'));
        // Reached only if the save was not cut short; the process then exits normally and the
        // WIFSIGNALED check fails. _exit() keeps the child from running the test program's own
        // exit code.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    Store after(file);
    EXPECT_EQ(after.getString("early"), "kept");
    // Whatever the killed save left behind must not hinder the next one.
    after.setInt("later", 1);
    EXPECT_EQ(Store(file).getInt("later"), 1);
}

} // namespace
} // namespace engine
