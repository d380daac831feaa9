// The files of the writable path damaged as disks, crashes, cleaning tools and hand edits damage them, found at the
// client's start: each row says what the player keeps, what the log says, and where the damaged bytes are kept.

#include "PublicSrc/FramList.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Store.h"
#include "tests/hall/HallJourney.h"
#include "tests/support/FileModes.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <random>
#include <ranges>

namespace hall_test {
namespace {

namespace fs = std::filesystem;

enum class File { Store, Accounts };

/// What the damage leaves in the file's place, from the sound file's bytes; nothing stands for a folder in its place.
using Damage = std::function<std::optional<std::string>(const std::string& sound)>;

struct Row {
    const char* name;
    File file;
    Damage damage;
    /// The end of the line that is said.
    const char* said;
    /// Whether the file's bytes are kept aside.
    bool kept = true;
    /// The store: whether the installation's identifier is the one from before.
    bool sameIdentifier = false;
    /// The accounts file: whether the remembered account still logs on by itself.
    bool remembered = false;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

std::string randomBytes(size_t size)
{
    std::mt19937 random(31);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

/// The sound file cut a few bytes into the line of that key, or into the line after it.
Damage cutAt(const std::string& key, bool afterIt)
{
    return [key, afterIt](const std::string& sound) {
        size_t at = sound.find("\"" + key + "\"");
        if (afterIt)
            at = sound.find('\n', at) + 1;
        return sound.substr(0, at + 10);
    };
}

/// The identifier's line damaged after its last digit, or with a stray byte among its digits.
Damage identifierDigits(bool strayByte)
{
    return [strayByte](const std::string& sound) {
        const size_t digits = sound.find("\"installation_id\": \"") + 20;
        return strayByte ? sound.substr(0, digits + 9) + '\0' + sound.substr(digits + 9) : sound.substr(0, digits + 24);
    };
}

/// The identifier's line joined to the next one, its newline damaged into another byte; or with a stray digit between
/// the colon and the value's quote.
Damage identifierLine(bool joined)
{
    return [joined](const std::string& sound) {
        std::string damaged = sound;
        const size_t key = damaged.find("\"installation_id\": \"");
        if (joined)
            damaged[damaged.find('\n', key)] = '\x0b';
        else
            damaged.insert(key + 19, "1");
        return damaged;
    };
}

/// Whether the text holds the line whole, alone on a line of its own as the store writes it.
bool hasWholeLine(const std::string& text, const std::string& line)
{
    return std::ranges::any_of(std::views::split(text, '\n'), [&line](const auto part) {
        const std::string_view each(part.begin(), part.end());
        return each == line || each == line + ",";
    });
}

constexpr char kNewIdentifier[] = "and the installation identifier does not read, so a new one is made";
constexpr char kReadBack[] = "and the installation identifier is read back from its damaged line";

const Row kRows[] = {
    {"StoreCutInsideTheIdentifier", File::Store, cutAt("installation_id", false), kNewIdentifier},
    {"StoreCutAfterTheIdentifier", File::Store, cutAt("installation_id", true),
     "the one value that reads whole is kept", true, true},
    {"StoreCutAfterTheIdentifiersDigits", File::Store, identifierDigits(false), kReadBack, true, true},
    {"StoreWithAStrayByteInTheIdentifier", File::Store, identifierDigits(true), kReadBack, true, true},
    {"StoreWithTheIdentifiersLineJoinedToTheNext", File::Store, identifierLine(true), kReadBack, true, true},
    {"StoreWithAStrayDigitBeforeTheIdentifiersQuote", File::Store, identifierLine(false), kReadBack, true, true},
    {"StoreEmpty", File::Store, [](const std::string&) { return ""; }, "is empty; starting with an empty one", false},
    {"StoreOfRandomBytes", File::Store, [](const std::string&) { return randomBytes(900); }, kNewIdentifier},
    {"AFolderInTheStoresPlace", File::Store, [](const std::string&) { return std::nullopt; },
     "is a folder; it is moved to"},
    {"AccountsOfRandomBytes", File::Accounts, [](const std::string&) { return randomBytes(330); },
     "no account is remembered"},
    {"AccountsOfRandomBytesCutShort", File::Accounts, [](const std::string&) { return randomBytes(200); },
     "no account is remembered"},
    {"AccountsEmpty", File::Accounts, [](const std::string&) { return ""; }, "is empty; no account is remembered",
     false},
    {"AccountsWithRandomBytesBehindTheFirst", File::Accounts,
     [](const std::string& sound) { return sound.substr(0, 66) + randomBytes(264); }, "the one whole account is kept",
     true, false, true},
};

std::string nameOf(File file)
{
    return file == File::Store ? "store.json" : "list.data";
}

class DamagedFilesTest : public HallJourney, public testing::WithParamInterface<Row> {
protected:
    std::string fileName() const { return nameOf(GetParam().file); }
    /// The paths beside the file that keep damaged bytes.
    std::vector<fs::path> keptCopies() const { return support::keptAside(folder.path() / fileName()); }
    /// A first run leaves the file as the player's game leaves it: an account remembered, or a channel login with its
    /// options.
    void runFirst()
    {
        if (GetParam().file == File::Store)
            host.account.clear();
        ASSERT_TRUE(logIn());
        if (GetParam().file == File::Store) {
            screen.tap("set_btn");
            screen.tap("Button_quite");
            screen.tap("Button_close");
        }
    }
    /// The lines that name the file.
    std::vector<std::string> said(const std::string& path)
    {
        std::vector<std::string> lines;
        std::ranges::copy_if(logs.lines(), std::back_inserter(lines),
                             [&](const std::string& line) { return line.find(path) != std::string::npos; });
        return lines;
    }
};

TEST_P(DamagedFilesTest, KeepsWhatReadsWholeAndTheBytesAndSaysSo)
{
    const Row& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(runFirst());
    if (row.file == File::Store) {
        ASSERT_TRUE(launch(200));
    }
    const auto methodLogons = sent(Line::Login, 100, 4);
    const auto accountLogons = sent(Line::Login, 100, 2);
    stop();
    const std::string path = (folder.path() / fileName()).string();
    const std::string sound = folder.read(fileName());
    const std::optional<std::string> damaged = row.damage(sound);
    fs::remove(path);
    if (damaged)
        folder.write(fileName(), *damaged);
    else
        folder.write(fileName() + "/left by a tool", "x");

    logs.clear();
    start();
    screen.advance(1);
    const std::vector<std::string> said = this->said(path);
    EXPECT_THAT(said, ElementsAre(HasSubstr(row.said)));

    // The damaged bytes are kept beside the file, under a name that the line says.
    const auto copies = keptCopies();
    EXPECT_THAT(copies, SizeIs(row.kept ? 1 : 0));
    if (row.kept && copies.size() == 1) {
        EXPECT_THAT(said, testing::Contains(HasSubstr(copies.front().string())));
        if (damaged)
            EXPECT_EQ(engine::files().read(copies.front().string()), *damaged);
        else
            EXPECT_TRUE(fs::exists(copies.front() / "left by a tool"));
    }

    if (row.file == File::Store) {
        // Every value whose line is whole in the damaged file is kept; the file reads whole again.
        const engine::Store before(folder.write("sound.json", sound));
        for (const std::string key : {"GAME_200", "installation_id", "opt_mute"}) {
            const std::string line = engine::Json::quote(key) + ": " + engine::Json::quote(before.getString(key));
            ASSERT_TRUE(before.has(key)) << key;
            const bool isWhole = damaged && hasWholeLine(*damaged, line);
            const bool kept = isWhole || (key == std::string("installation_id") && row.sameIdentifier);
            EXPECT_EQ(engine::store().getString(key), kept ? before.getString(key) : "") << key;
        }
        EXPECT_TRUE(engine::Json::parse(folder.read("store.json")).isObject());

        // The channel login comes back as the same player only with the identifier.
        ASSERT_TRUE(logIn());
        const auto again = sent(Line::Login, 100, 4);
        ASSERT_THAT(again, SizeIs(methodLogons.size() + 1));
        EXPECT_EQ(again.back() == methodLogons.back(), row.sameIdentifier);
        EXPECT_TRUE(engine::Json::parse(folder.read("store.json")).isObject());
    } else {
        // A record of damaged bytes is never sent in a login, nor saved back as remembered.
        EXPECT_THAT(sent(Line::Login, 100, 2), SizeIs(accountLogons.size() + (row.remembered ? 1 : 0)));
        EXPECT_EQ(hall::CFramList::getInstance().AccountListCount(), row.remembered ? 1u : 0u);
        ASSERT_TRUE(logIn());
        EXPECT_EQ(sent(Line::Login, 100, 2).back(), accountLogons.back());
        const std::string saved = folder.read("list.data");
        ASSERT_EQ(saved.size(), 330u);
        // Behind the one account, every byte is a stored zero, as after the name.
        EXPECT_EQ(saved.substr(66), std::string(264, saved[5]));
        EXPECT_EQ(saved.substr(0, 66), sound.substr(0, 66));
    }
    EXPECT_THAT(keptCopies(), SizeIs(row.kept ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(AtStart, DamagedFilesTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

const Row kMayNotBeRead[] = {
    {"Store", File::Store, nullptr,
     "so the installation identifier of this start is not kept, and a channel login makes a new player", false},
    {"Accounts", File::Accounts, nullptr, "and no account is remembered", false},
};

using MayNotBeRead = DamagedFilesTest;

// A file that this user may not read, such as one left by a run as another user, says nothing of its bytes: it is not
// damaged, the line gives the system's reason, and nothing is moved, kept or saved over it.
TEST_P(MayNotBeRead, IsLeftAsItIsAndTheLineSaysWhy)
{
    const Row& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(runFirst());
    const Bytes firstLogon = sent(Line::Login, 100, row.file == File::Store ? 4 : 2).back();
    const size_t accountLogons = sent(Line::Login, 100, 2).size();
    stop();
    const fs::path path = folder.path() / fileName();
    const std::string sound = folder.read(fileName());
    fs::permissions(path, fs::perms::none);
    {
        const support::FileModesHold modes;
        if (const int file = ::open(path.c_str(), O_RDONLY); file >= 0) {
            ::close(file);
            GTEST_SKIP() << "this machine lets the test read a file of mode 0000";
        }
        logs.clear();
        start();
        screen.advance(1);
        if (row.file == File::Store) {
            // A new player, whose identifier is not kept.
            ASSERT_TRUE(logIn());
            EXPECT_NE(sent(Line::Login, 100, 4).back(), firstLogon);
        } else {
            EXPECT_THAT(sent(Line::Login, 100, 2), SizeIs(accountLogons));
            ASSERT_TRUE(logIn());
            EXPECT_EQ(sent(Line::Login, 100, 2).back(), firstLogon);
        }
        stop();
    }
    EXPECT_THAT(
        said(path.string()),
        ElementsAre(AllOf(HasSubstr(path.string() + " cannot be read (Permission denied); nothing is saved over it"),
                          HasSubstr(row.said))));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folder.read(fileName()), sound);
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        if (const std::string name = entry.path().filename().string(); name.starts_with(fileName()))
            beside.push_back(name);
    }
    EXPECT_THAT(beside, ElementsAre(fileName()));
}

INSTANTIATE_TEST_SUITE_P(AtStart, MayNotBeRead, testing::ValuesIn(kMayNotBeRead),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

const Row kOnAFullDisk[] = {
    {"Store", File::Store, [](const std::string& sound) { return sound.substr(0, sound.rfind("\n\"") + 5); }, "", true,
     true},
    {"Accounts", File::Accounts, [](const std::string& sound) { return sound.substr(0, 66) + randomBytes(264); }, "",
     true, false, true},
};

using OnAFullDisk = DamagedFilesTest;

// A damaged file found where the disk has no room: what reads whole is used all the same, the damaged bytes stay under
// the file's name, and the first start after room is freed mends the file with nothing lost.
TEST_P(OnAFullDisk, ADamagedFileKeepsItsBytesInItsPlaceUntilItsMendIsWritten)
{
    const Row& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(runFirst());
    const Bytes firstLogon = sent(Line::Login, 100, row.file == File::Store ? 4 : 2).back();
    size_t accountLogons = sent(Line::Login, 100, 2).size();
    stop();
    const std::string path = (folder.path() / fileName()).string();
    const std::string damaged = *row.damage(folder.read(fileName()));
    folder.write(fileName(), damaged);

    support::FullDisk disk(folder.path());
    if (!disk.ready())
        GTEST_SKIP() << "this machine lets no test mount a file system of its own";
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "on the full disk" : "after room is freed");
        if (!full)
            disk.makeRoom();
        logs.clear();
        start();
        screen.advance(1);
        if (full) {
            EXPECT_THAT(said(path), ElementsAre(AllOf(HasSubstr("cannot be written (No space left on device)"),
                                                      HasSubstr("so its bytes stay under its name"))));
            EXPECT_EQ(folder.read(fileName()), damaged);
            EXPECT_THAT(keptCopies(), testing::IsEmpty());
        } else {
            EXPECT_THAT(said(path), ElementsAre(HasSubstr(" is damaged; its bytes are kept in ")));
            const auto copies = keptCopies();
            ASSERT_THAT(copies, SizeIs(1));
            EXPECT_EQ(engine::files().read(copies.front().string()), damaged);
        }

        // The player is the same one: the channel login under the identifier on disk, or the remembered account by
        // itself.
        if (row.file == File::Store) {
            ASSERT_TRUE(logIn());
            EXPECT_EQ(sent(Line::Login, 100, 4).back(), firstLogon);
        } else {
            EXPECT_THAT(sent(Line::Login, 100, 2), SizeIs(accountLogons + 1));
            EXPECT_EQ(sent(Line::Login, 100, 2).back(), firstLogon);
        }
        accountLogons = sent(Line::Login, 100, 2).size();
        stop();
    }
}

INSTANTIATE_TEST_SUITE_P(AtStart, OnAFullDisk, testing::ValuesIn(kOnAFullDisk),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
} // namespace hall_test
