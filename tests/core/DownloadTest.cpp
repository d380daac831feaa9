/*
 * Runs the download, unpacking and install code against a real HTTP server on the loopback
 * interface and real files in temporary folders. A test hands the server a Script, starts the
 * work, then compares what arrived on disk, what was reported and what the server was asked for.
 * The CurlDown tests call the download directly and read its result when it returns, while the
 * DownManager tests queue tasks and step frames until enough reports have gathered in one list.
 * Full disks are played with a small mounted filesystem, seen by one thread or by a forked child.
 * A new Script replaces the record of requests too, so that record has to be checked before the
 * next one is played.
 */
#include "DataMgrSrc/HallDataMgr.h"
#include "DownManager/CurlDown.h"
#include "DownManager/DownManager.h"
#include "DownManager/PackageFiles.h"
#include "DownManager/VersionService.h"
#include "DownManager/ZipExtractor.h"
#include "core/GameEvents.h"
#include "core/MultiPlatformMgr.h"
#include "engine/Files.h"
#include "engine/Store.h"
#include "host/Host.h"
#include "host/Replies.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FileModes.h"
#include "tests/support/SmallDisk.h"

#include <fcntl.h>
#include <httplib.h>
#include <linux/fs.h>
#include <minizip/zip.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct ZipEntry {
    std::string name;
    std::string content;
    unsigned long mode = S_IFREG | 0644;
};

/// An archive whose entries are stored as they are.
std::string makeZip(const std::vector<ZipEntry>& entries)
{
    // The archive has to pass through a file because minizip writes to a path. It is read back
    // only after zipClose, which writes the central directory that a reader needs to find the
    // entries.
    const support::TempFolder folder;
    const zipFile zip = zipOpen((folder.path() / "made.zip").c_str(), APPEND_STATUS_CREATE);
    for (const ZipEntry& entry : entries) {
        // The upper 16 bits of the external attributes carry the Unix mode, so the shift is what
        // makes an entry arrive as a folder or a symbolic link and not as a plain file.
        const zip_fileinfo info{.external_fa = entry.mode << 16};
        zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, entry.content.data(), unsigned(entry.content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return folder.read("made.zip");
}

/// A web server with one package and the version service, which misbehaves as a test tells it to.
class PackageServer {
public:
    // Serves both ways: the fields above the blank line are orders to the server, those below are
    // what it noted down. Since play() replaces the whole object, each new script starts with an
    // empty record.
    struct Script {
        std::string package;
        std::string versionReply;
        int versionStatus = 200;
        /// A download is cut off after that many bytes.
        size_t cutAfter = SIZE_MAX;
        /// The status of the next downloads, each with an error page.
        std::deque<int> errors;
        bool ignoresRanges = false;

        std::vector<int64_t> askedOffsets;
        std::string versionForm;
    };

    PackageServer()
    {
        // The handlers run on the server's own threads while a test plays or reads a script, so
        // every access to m_script takes the mutex.
        m_server.Get("/game.zip", [this](const auto& request, auto& reply) { sendPackage(request, reply); });
        m_server.Post("/APPService/RXDownService.ashx", [this](const auto& request, auto& reply) {
            const std::lock_guard lock(m_mutex);
            m_script.versionForm = request.body;
            reply.status = m_script.versionStatus;
            reply.set_content(m_script.versionReply, "application/json");
        });
        // Binding comes before the thread starts, so the port that url() puts into addresses is
        // known by the time the constructor ends.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        // The stop() of httplib acts only on a running server. Without this wait, a very short
        // test could ask for the stop too early and then hang while joining the thread.
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~PackageServer() { m_server.stop(); }

    std::string url(const std::string& path = {}) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    void play(Script script)
    {
        const std::lock_guard lock(m_mutex);
        m_script = std::move(script);
    }
    // Returns a copy made under the lock, so a caller can poll it in a loop or look through it
    // while requests are still coming in.
    Script seen() const
    {
        const std::lock_guard lock(m_mutex);
        return m_script;
    }

private:
    void sendPackage(const httplib::Request& request, httplib::Response& reply)
    {
        const std::lock_guard lock(m_mutex);
        // httplib also sends HEAD requests to a Get handler. They get past this block, so asking
        // for the length neither uses up an error nor counts as an asked offset.
        if (request.method == "GET") {
            // A request without a range is noted as offset 0, the same as one that asks for the
            // range from the first byte.
            m_script.askedOffsets.push_back(request.ranges.empty() ? 0 : request.ranges[0].first);
            // The library applies the range to whatever is answered, unless the request forgets it.
            if (m_script.ignoresRanges || !m_script.errors.empty())
                const_cast<httplib::Request&>(request).ranges.clear();
            if (!m_script.errors.empty()) {
                reply.status = m_script.errors.front();
                m_script.errors.pop_front();
                return reply.set_content("<html>error</html>", "text/html");
            }
        }
        // The provider is called after this method has returned and released the lock, so it owns
        // copies of the body and the limit and never touches m_script.
        reply.set_content_provider(
            m_script.package.size(), "application/zip",
            [body = m_script.package, most = m_script.cutAfter](size_t offset, size_t length, auto& sink) {
                // With a cut after 5, a request for bytes 5 to 19 has length 15: five bytes are
                // sent and the false result breaks the connection off. The request from 15 has
                // length 5 and ends properly.
                sink.write(body.data() + offset, std::min(length, most));
                return length <= most;
            });
    }

    mutable std::mutex m_mutex;
    Script m_script;
    httplib::Server m_server;
    int m_port = 0;
    // Declared last and so destroyed first: the thread is joined while the server it runs in still
    // exists. The destructor's stop() is what lets that join return.
    std::jthread m_thread;
};

class CurlDownTest : public testing::Test {
protected:
    /// The error, if the download fails.
    std::optional<CurlDown::Error> download(const std::string& path = "/game.zip")
    {
        std::optional<CurlDown::Error> error;
        CurlDown task(server.url(path), folder.path());
        // An empty duration makes retries follow at once; the tests here go through many failed
        // attempts.
        task.setRetryPause({});
        task.setErrorCallFunc([&](CurlDown::Error code) { error = code; });
        // The list belongs to the fixture, so percentages of several downloads in one test would
        // follow each other in it.
        task.setProgressCallFunc([&](double percent) { percents.push_back(percent); });
        task.download();
        return error;
    }

    const std::string kBody = "0123456789abcdefghij";
    support::LogCapture logs;
    support::TempFolder folder;
    PackageServer server;
    std::vector<double> percents;
};

TEST_F(CurlDownTest, ResumesWhereEachCutLeftOffAndKeepsErrorPagesOut)
{
    // Five of the twenty bytes are there already. The first request at 5 meets the 503, whose page
    // must not be appended; the next ones bring the file to 10, 15 and 20 bytes, hence 50, 75 and
    // 100 percent.
    folder.write("game.zip", "01234");
    server.play({.package = kBody, .cutAfter = 5, .errors = {503}});
    EXPECT_EQ(download(), std::nullopt);
    EXPECT_EQ(folder.read("game.zip"), kBody);
    EXPECT_THAT(server.seen().askedOffsets, ElementsAre(5, 5, 10, 15));
    EXPECT_THAT(percents, ElementsAre(50, 75, 100));
}

TEST_F(CurlDownTest, CopesWithEveryKindOfLeftover)
{
    struct Case {
        std::string leftover;
        bool ignoresRanges;
        std::vector<int64_t> offsets;
    };
    // A server that ignores the range sends the file from its start, so the download begins again
    // at 0. A complete leftover needs no GET at all, and one longer than the package is dropped
    // and fetched anew.
    for (const Case& test : {Case{"01234", true, {5, 0}}, Case{kBody, false, {}}, Case{kBody + "more", false, {0}}}) {
        folder.write("game.zip", test.leftover);
        server.play({.package = kBody, .ignoresRanges = test.ignoresRanges});
        EXPECT_EQ(download(), std::nullopt);
        EXPECT_EQ(folder.read("game.zip"), kBody);
        EXPECT_EQ(server.seen().askedOffsets, test.offsets);
    }
}

TEST_F(CurlDownTest, GivesUp)
{
    EXPECT_EQ(download("/missing.zip"), CurlDown::Error::NoLength);
    // What follows the last slash of this address is "..", which would name the parent folder. The
    // server itself would answer, since its route is matched without the query.
    EXPECT_EQ(download("/game.zip?x=/.."), CurlDown::Error::BadFileName);
    EXPECT_TRUE(fs::is_empty(folder.path()));

    // A hundred errors are more than the download may take before giving up; with fewer errors
    // than attempts it would reach the package and succeed.
    server.play({.package = kBody, .errors = std::deque(100, 500)});
    EXPECT_EQ(download(), CurlDown::Error::GaveUp);
    EXPECT_EQ(std::ssize(server.seen().askedOffsets), CurlDown::kFruitlessAttempts);

    server.play({.package = kBody, .cutAfter = 5, .ignoresRanges = true});
    EXPECT_EQ(download(), CurlDown::Error::GaveUp) << "the same five bytes again and again are no progress";
}

TEST_F(CurlDownTest, StopsFromAnotherThread)
{
    server.play({.package = kBody, .errors = {500}});
    CurlDown task(server.url("/game.zip"), folder.path());
    std::optional<CurlDown::Error> error;
    // With an hour between attempts, the join below comes back in time only if the stop also ends
    // a pause that has already begun.
    task.setRetryPause(std::chrono::hours(1));
    task.setErrorCallFunc([&](CurlDown::Error code) { error = code; });
    std::thread worker([&] { task.download(); });
    // A noted request proves that the worker is inside its first attempt, so the stop does not
    // come before the download has begun.
    while (server.seen().askedOffsets.empty())
        std::this_thread::yield();
    task.setStopDown();
    worker.join();
    // Reading the variable needs no lock, because the join has ended the only thread that writes
    // it.
    EXPECT_EQ(error, CurlDown::Error::Stopped);
}

/// What the work says when it runs in a child process that sees the folder as a filesystem of 64 KiB, a full disk to
/// anything larger. Nothing when this machine lets no test mount a filesystem of its own.
std::optional<std::string> onFullDisk(const fs::path& folder, const std::function<std::string()>& work)
{
    // An exit code of its own lets the parent tell a machine that cannot mount from work that went
    // wrong, which ends in 1 or a signal.
    constexpr int kNoFilesystem = 2;
    int said[2];
    if (pipe(said) != 0)
        return "no pipe";
    // The child has only the thread that called fork, so the server goes on answering from the
    // parent. An expectation that fails in the child is lost with it, which is why the work
    // returns words for the parent to judge.
    const pid_t child = fork();
    if (child == 0) {
        if (!support::mountSmallFilesystem(folder, "64k"))
            _exit(kNoFilesystem);
        const std::string words = work();
        // Leaving by _exit skips the exit handlers and the destructors of the objects copied from
        // the parent. A short write counts as failure.
        _exit(write(said[1], words.data(), words.size()) == std::ssize(words) ? 0 : 1);
    }
    // As long as the parent held this end open, a child that died without a word would leave the
    // read below waiting forever.
    close(said[1]);
    // One read is enough for up to 4096 bytes, which Linux writes to a pipe in one piece; anything
    // longer would be cut. A failed read gives -1, which the maximum turns into an empty string.
    std::string words(4096, '\0');
    words.resize(std::max<ssize_t>(read(said[0], words.data(), words.size()), 0));
    close(said[0]);
    int status = -1;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoFilesystem)
        return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? words : "the child ended with " + std::to_string(status);
}

// First a format, then a regular expression: the file's name is put in for %s and the result is
// matched, so the parentheses of the message are escaped.
constexpr char kFullDisk[] = "the disk is full: cannot write .*/%s \\(No space left on device\\)";

#ifdef __SANITIZE_THREAD__
/// The thread sanitizer ends a child of a process with threads when the child starts one.
constexpr bool kThreadSanitizer = true;
#else
constexpr bool kThreadSanitizer = false;
#endif

TEST_F(CurlDownTest, AFullDiskEndsTheDownloadAndItsLineSaysSo)
{
    server.play({.package = std::string(1 << 20, 'x')});
    // The download writes on this thread, which alone sees the full disk.
    const support::FullDisk disk(folder.path());
    if (!disk.ready())
        GTEST_SKIP() << "this machine lets no test mount a filesystem of its own";
    EXPECT_EQ(download(), CurlDown::Error::CannotWrite);
    std::string said;
    // Joining the matching lines without a separator makes the check strict: no such line or a
    // second one breaks the match as well as a wrong one.
    for (const std::string& line : logs.lines())
        said += line.starts_with("download fail") ? line : "";
    EXPECT_THAT(said, testing::MatchesRegex("download fail: " + engine::format(kFullDisk, "game.zip")));
    EXPECT_EQ(std::ssize(server.seen().askedOffsets), 1) << "a full disk is not asked again";
}

TEST(ZipExtractor, RefusesHostileArchivesBeforeWritingAnything)
{
    const support::TempFolder outer;
    const fs::path target = outer.path() / "writable";
    fs::create_directories(target);
    // A link inside the target that leads out of it, so that "door/escaped" has no ".." and would
    // still land beside the target.
    fs::create_directory_symlink(outer.path(), target / "door");
    // The names with "escaped" aim, each by another way, at the same file next to the target, so
    // one check covers them. The last entry is itself a link that points outside.
    const ZipEntry kHostile[] = {{"../escaped", "x"},   {"game/../../escaped", "x"},
                                 {"..\\escaped", "x"},  {(outer.path() / "escaped").string(), "x"},
                                 {"door/escaped", "x"}, {"game/link", "../..", S_IFLNK | 0777}};
    for (const ZipEntry& hostile : kHostile) {
        // The harmless entry comes first. If entries were checked one at a time while unpacking,
        // game/first.txt would already be there when the hostile one is refused.
        const std::string archive = outer.write("a.zip", makeZip({{"game/first.txt", "1"}, hostile}));
        EXPECT_FALSE(extractZip(archive, target)) << hostile.name;
        EXPECT_FALSE(fs::exists(outer.path() / "escaped") || fs::exists(target / "game")) << hostile.name;
    }
}

TEST(ZipExtractor, SaysWhenTheDiskIsFull)
{
    // Two folders keep the archive off the small filesystem, so the space runs out in the
    // unpacking and not before it.
    const support::TempFolder from, to;
    const std::string archive = from.write("a.zip", makeZip({{"game/big.bin", std::string(1 << 20, 'x')}}));
    const support::FullDisk disk(to.path());
    if (!disk.ready())
        GTEST_SKIP() << "this machine lets no test mount a filesystem of its own";
    WriteFailure failure;
    EXPECT_FALSE(extractZip(archive, to.path(), &failure));
    EXPECT_THAT(failure.describe(), testing::MatchesRegex(engine::format(kFullDisk, "game/big.bin")));
}

TEST(ZipExtractor, ReportsDamage)
{
    const support::TempFolder folder;
    std::string zip = makeZip({{"game/", "", S_IFDIR | 0755}, {"game/a.txt", "payload"}});
    EXPECT_TRUE(extractZip(folder.write("a.zip", zip), folder.path()));
    // The first half lacks the central directory, which stands at the end of a zip.
    EXPECT_FALSE(extractZip(folder.write("a.zip", zip.substr(0, zip.size() / 2)), folder.path()));
    // Entries are stored uncompressed, so the text can be found in the archive. Changing one
    // letter keeps every length and offset right and leaves only the checksum to notice it.
    zip[zip.find("payload")] = 'P';
    EXPECT_FALSE(extractZip(folder.write("a.zip", zip), folder.path()));
}

class DownManagerTest : public support::EngineTest {
protected:
    DownManagerTest()
    {
        // Both the version service and package paths such as "/game.zip" are reached below this
        // address.
        hall.webBaseUrl = server.url();
        const auto record = [this](engine::Slot<int>& slot, std::string what) {
            tokens.push_back(slot.set([this, what](int kind) { heard.push_back(what + " " + std::to_string(kind)); }));
        };
        const auto recordFailure = [this](engine::Slot<int, DownManager::Failure>& slot, std::string what) {
            tokens.push_back(slot.set([this, what](int kind, DownManager::Failure failure) {
                // Only a full disk is marked in the report; other failures leave just the word and
                // the kind, as in "failed 6".
                const bool full = failure == DownManager::Failure::DiskFull;
                heard.push_back(what + " " + std::to_string(kind) + (full ? " (disk full)" : ""));
            }));
        };
        record(downloads.downloadFinished, "downloaded");
        recordFailure(downloads.downloadFailed, "failed");
        record(downloads.unpacked, "unpacked");
        recordFailure(downloads.unpackFailed, "broken");
    }

    static std::string release(const std::string& version)
    {
        return R"({"Result": true, "Data": {"Version": ")" + version + R"(", "DownloadUrl": "http://get"}})";
    }

    /// Steps frames without a limit on game time, which the worker does not keep.
    bool waitForReports(size_t count)
    {
        // The count is a total since the list was last empty, not a number of new reports: a test
        // that has waited for one and expects two more asks for three.
        return screen.waitUntil([&] { return heard.size() >= count; }, 1e9);
    }

    PackageServer server;
    HallDataMgr& hall = HallDataMgr::getInstance();
    DownManager& downloads = DownManager::getInstance();
    std::vector<std::string> heard;
    std::vector<engine::Token> tokens;
};

TEST_F(DownManagerTest, InstallsAPackageUnderTheVersionOfItsOwnGame)
{
    const std::string package = makeZip({{"Game/art/a.txt", "picture"}});
    // The trailing spaces keep the JSON valid but make the reply large, so it has to be put
    // together from several pieces.
    server.play({.versionReply = release("2024.12.31.1234") + std::string(40000, ' ')});
    ASSERT_FALSE(downloads.getDownInfo(104));
    EXPECT_THAT(server.seen().versionForm, testing::StartsWith("ID=104&TypeID=3&PlatfromID=2&ServerTime="));
    EXPECT_TRUE(downloads.createTaskforDown("/game.zip", folder.path(), 104));
    // The same task is refused while the first is still pending; no frame has been stepped since
    // it was queued.
    EXPECT_FALSE(downloads.createTaskforDown("/game.zip", folder.path(), 104));
    // Asking for game 200 makes "7" the latest version heard while 104 still waits. The record
    // checked below must nevertheless hold the version that was asked for 104.
    server.play({.package = package, .versionReply = release("7"), .cutAfter = 50});
    ASSERT_FALSE(downloads.getDownInfo(200));

    // An end between the two would otherwise cost the download.
    std::atomic<bool> recordedBeforeRemoval = false;
    // The flag is atomic because the listener runs on whichever thread writes the line.
    tokens.push_back(engine::captureLog([&](engine::LogLevel, const std::string& line) {
        if (line == "删除zip成功")
            recordedBeforeRemoval = DownLoadInfo::load(104).has_value();
    }));
    std::vector<double> percents;
    tokens.push_back(engine::events().listen(qvNd_Download_Update, [&](const DownloadProgress& progress) {
        EXPECT_EQ(progress.kind, 104);
        percents.push_back(progress.percent);
    }));
    ASSERT_TRUE(waitForReports(2));
    EXPECT_THAT(heard, ElementsAre("downloaded 104", "unpacked 104"));
    // The package arrives in pieces of 50 bytes, each a request of its own, and still the end is
    // announced just once.
    EXPECT_EQ(std::ranges::count(percents, 100), 1);
    EXPECT_EQ(folder.read("Game/art/a.txt"), "picture");
    EXPECT_FALSE(fs::exists(folder.path() / "game.zip"));
    EXPECT_TRUE(recordedBeforeRemoval);
    // Twenty bytes: 104 as a little-endian integer (0x68), the integer 2, then eleven characters
    // of the version and a zero. In "\0002024" the escape takes three octal digits, so the text
    // after it begins with "2024".
    EXPECT_THAT(engine::store().getBytes("GAME_104"),
                testing::ElementsAreArray(std::string_view("\x68\0\0\0\2\0\0\0002024.12.31.\0", 20)));

    // The server still answers "7", which differs from the installed version. The full
    // "2024.12.31.1234" then counts as up to date although the record holds only "2024.12.31.".
    EXPECT_FALSE(downloads.getDownInfo(104));
    server.play({.versionReply = release("2024.12.31.1234")});
    EXPECT_TRUE(downloads.getDownInfo(104));
}

TEST_F(DownManagerTest, AFullDiskEndsTheInstallAndSaysWhy)
{
    if (kThreadSanitizer)
        GTEST_SKIP() << "the manager's worker would start in a child of this process, which has threads";
    // The filesystem has 16 pages of 4 KiB. This archive takes 8, its files 8 more, and the list finds none left.
    std::vector<ZipEntry> fillingTheDisk{{"game/last", "x"}};
    // Seven full pages and the one byte of game/last, which takes a page to itself, make eight.
    // The archive holds the same 28673 bytes plus its headers, just over seven pages, and so needs
    // eight too.
    for (int page = 0; page < 7; ++page)
        fillingTheDisk.push_back({"game/" + std::to_string(page), std::string(4096, 'x')});
    struct Row {
        const char* what;
        std::string package;
        /// What the manager tells, and its line of the failure.
        std::string heard;
        std::string said;
    };
    // The first package is too large to arrive, so it need not be a zip. The second takes 11 pages
    // as an archive, which leaves 20 KiB for a file of 40.
    const Row rows[] = {
        {"the archive", std::string(1 << 20, 'x'), "failed 200 (disk full)",
         "download fail: " + engine::format(kFullDisk, "game.zip")},
        {"a file", makeZip({{"game/big.bin", std::string(40 << 10, 'x')}}), "downloaded 200, broken 200 (disk full)",
         "解压失败: " + engine::format(kFullDisk, "game/big.bin")},
        {"the list of the files", makeZip(fillingTheDisk), "downloaded 200, broken 200 (disk full)",
         "解压失败: " + engine::format(kFullDisk, "game/.unpacked-files")},
    };
    for (const Row& row : rows) {
        server.play({.package = row.package});
        // Each row forks anew, so what the manager and the list of reports gather stays in that
        // child. That is why the count of reports starts from nothing in every row.
        const auto said = onFullDisk(folder.path(), [&] {
            downloads.createTaskforDown("/game.zip", folder.path(), 200);
            // A failed download is the only report of its task; otherwise the download and the
            // unpacking report one each.
            waitForReports(row.heard.starts_with("failed") ? 1 : 2);
            std::string words;
            for (const std::string& report : heard)
                words += (words.empty() ? "" : ", ") + report;
            for (const std::string& line : logs.lines())
                words += line.starts_with("download fail") || line.starts_with("解压失败") ? "\n" + line : "";
            return words;
        });
        if (!said)
            GTEST_SKIP() << "this machine lets no test mount a filesystem of its own";
        // Without a newline this is npos, and adding one below wraps to 0: the whole text is then
        // held against the expected line, which fails the row and shows what was said.
        const size_t end = said->find('\n');
        EXPECT_EQ(said->substr(0, end), row.heard) << row.what;
        EXPECT_THAT(said->substr(std::min(end + 1, said->size())), testing::MatchesRegex(row.said)) << row.what;
    }
}

TEST(PackageFiles, FindWhatIsGoneOrShort)
{
    // The two dots in "c..d" are part of a name and not a step upwards, so this entry has to pass.
    // It is also empty, and a file of zero bytes must not count as short.
    const std::string package =
        makeZip({{"Game/", "", S_IFDIR | 0755}, {"Game/a.txt", "aaaa"}, {"Game/art/b.png", "bb"}, {"Game/c..d", ""}});
    struct Row {
        const char* damage;
        std::function<void(const fs::path&)> apply;
        std::optional<std::string> found;
    };
    const Row rows[] = {
        {"none", [](const fs::path&) {}, std::nullopt},
        {"a file cut short", [](const fs::path& game) { fs::resize_file(game / "art/b.png", 1); },
         "Game/art/b.png has 1 of 2 bytes"},
        {"a file gone", [](const fs::path& game) { fs::remove(game / "a.txt"); }, "Game/a.txt is gone"},
        {"a file in place of a folder",
         [](const fs::path& game) {
             // Something of the right name is not enough: a folder where the list has a file is
             // reported as if the file were gone.
             fs::remove(game / "a.txt");
             fs::create_directory(game / "a.txt");
         },
         "Game/a.txt is gone"},
        {"the folder gone", [](const fs::path& game) { fs::remove_all(game); }, "its folder Game is gone"},
        {"a file in the folder's place",
         [](const fs::path& game) {
             fs::remove_all(game);
             std::ofstream(game) << "x";
         },
         "its folder Game is a file"},
        {"a folder in the list's place",
         [](const fs::path& game) {
             fs::remove(game / ".unpacked-files");
             fs::create_directory(game / ".unpacked-files");
         },
         "its list of files Game/.unpacked-files is a folder"},
        {"a list that may not be read",
         [](const fs::path& game) { fs::permissions(game / ".unpacked-files", fs::perms::none); },
         "its list of files Game/.unpacked-files cannot be read (Permission denied)"},
        {"the list cut short", [](const fs::path& game) { fs::resize_file(game / ".unpacked-files", 30); },
         "its list of files Game/.unpacked-files is damaged"},
        {"the list leading out",
         [](const fs::path& game) { std::ofstream(game / ".unpacked-files") << "unpacked files: 1\n0 Game/../../x\n"; },
         "its list of files Game/.unpacked-files is damaged"},
        {"no list, as before lists were kept", [](const fs::path& game) { fs::remove(game / ".unpacked-files"); },
         std::nullopt},
        {"no list and nothing else",
         [](const fs::path& game) {
             // Without a list there are no sizes to compare. A folder that holds something passes,
             // as in the row before, and only an empty one is damage.
             fs::remove_all(game);
             fs::create_directory(game);
         },
         "its folder Game is empty"},
    };
    for (const Row& row : rows) {
        // A fresh folder for each row, since a row's damage is never undone.
        const support::TempFolder folder;
        const auto files = extractZip(folder.write("Game.zip", package), folder.path());
        ASSERT_TRUE(files);
        ASSERT_TRUE(writePackageList(folder.path(), packageFolderOf("/Packages/Game.zip"), *files));
        row.apply(folder.path() / "Game");
        const support::FileModesHold modes;
        EXPECT_EQ(findPackageDamage(folder.path(), "Game"), row.found) << row.damage;
    }
}

/// Keeps what a folder holds from being moved, even by the superuser, while it lives.
class FrozenFolder {
public:
    explicit FrozenFolder(const fs::path& path) : m_path(path)
    {
        // If neither way works, m_refusal stays 0. The superuser is kept from the second way
        // because mode bits do not hold them back, and the folder would only seem frozen.
        if (setImmutable(true))
            m_refusal = EPERM;
        // Without the right to set the flag, a folder that its owner may not write serves as well.
        else if (geteuid() != 0 && chmod(path.c_str(), 0555) == 0)
            m_refusal = EACCES;
    }
    ~FrozenFolder()
    {
        // Both ways are undone without asking which one was used. The folder ends with mode 0755
        // whatever it had before.
        setImmutable(false);
        chmod(m_path.c_str(), 0755);
    }
    /// Why a move out of the folder fails; 0 where this machine lets no test keep a folder from being changed.
    int refusal() const { return m_refusal; }

private:
    bool setImmutable(bool on) const
    {
        const int folder = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The flags are read first so that setting or clearing one keeps the others. On a
        // filesystem without such flags the read fails, nothing is written and the result is
        // false.
        int flags = 0;
        bool set = folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = set && ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
        if (folder >= 0)
            close(folder);
        return set;
    }

    fs::path m_path;
    int m_refusal = 0;
};

TEST_F(DownManagerTest, MovesWhatStandsInThePackagesWayAsideBeforeUnpacking)
{
    server.play(
        {.package = makeZip({{"game/a.txt", "aaaa"}, {"game/art/", "", S_IFDIR | 0755}, {"game/art/b.png", "bb"}})});
    const std::string kBytes = "the player's bytes";
    enum class Way { Free, Frozen, ThroughALink };
    struct Row {
        /// What stands in the way, below the writable folder: a file, or with a slash at its end a folder that holds
        /// one. Through a link, it is below a folder beside the writable one, which the link leads to.
        std::string blocker;
        /// The line on it after its path; a move ends in the name that it is moved to.
        std::string said;
        bool installs = true;
        Way way = Way::Free;
    };
    const Row rows[] = {
        {"game", " is a file where the package's folder should be; it is moved to "},
        {"game/.unpacked-files/", " is a folder where the package's list of files should be; it is moved to "},
        {"game/art", " is a file where a folder of the package should be; it is moved to "},
        {"game/a.txt/", " is a folder where a file of the package should be; it is moved to "},
        // The unpacking refuses a way through a link, and what lies beyond it is no part of the package.
        {"b.png/", "", false, Way::ThroughALink},
        {"game/art", " is a file where a folder of the package should be, and it cannot be moved aside (", false,
         Way::Frozen},
    };
    const support::TempFolder beside;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.blocker);
        // Removing a tree takes away a link but not what it leads to, so the folder beside is
        // cleared separately.
        fs::remove_all(folder.path() / "game");
        fs::remove_all(beside.path() / "b.png");
        if (row.way == Way::ThroughALink) {
            fs::create_directories(folder.path() / "game");
            // The package's game/art/b.png now leads to b.png in the folder beside, where the
            // blocker is a folder.
            fs::create_directory_symlink(beside.path(), folder.path() / "game/art");
        }
        const bool isFolder = row.blocker.ends_with('/');
        // The slash only marks the kind and is cut off: "game/a.txt/" gives the folder game/a.txt
        // with the player's bytes in game/a.txt/kept, while "game/art" is itself the file with the
        // bytes.
        const fs::path blocker = (row.way == Way::ThroughALink ? beside.path() : folder.path()) /
                                 row.blocker.substr(0, row.blocker.size() - (isFolder ? 1 : 0));
        const fs::path bytes = isFolder ? blocker / "kept" : blocker;
        fs::create_directories(bytes.parent_path());
        std::ofstream(bytes) << kBytes;
        std::optional<FrozenFolder> frozen;
        // The parent is frozen, because moving an entry changes the folder that lists it, and only
        // after the blocker has been written, since nothing could be created there later.
        if (row.way == Way::Frozen && frozen.emplace(blocker.parent_path()).refusal() == 0)
            GTEST_SKIP() << "this machine lets no test keep a folder from being changed";
        // The checks below count reports and log lines exactly, so those of the previous row have
        // to go first.
        heard.clear();
        logs.clear();

        downloads.createTaskforDown("/game.zip", folder.path(), 200);
        ASSERT_TRUE(waitForReports(2));
        const std::string refusal = frozen ? std::strerror(frozen->refusal()) : "";
        // Lifted as soon as the manager is done, with the reason already copied, so that the next
        // clearing of the folder can succeed.
        frozen.reset();
        EXPECT_THAT(heard, ElementsAre("downloaded 200", row.installs ? "unpacked 200" : "broken 200"));
        const std::vector<fs::path> kept = support::keptAside(blocker);
        EXPECT_THAT(kept, testing::SizeIs(row.installs ? 1 : 0));
        // The next lines use kept[0], which exists only if the count was right; the failure is
        // already noted above.
        if (kept.size() != (row.installs ? 1u : 0u))
            continue;
        // The player's bytes are there, moved aside or where they were.
        const fs::path keptBytes = row.installs ? (isFolder ? kept[0] / "kept" : kept[0]) : bytes;
        EXPECT_EQ(engine::files().read(keptBytes.string()), kBytes);
        const std::string ending = row.installs ? kept[0].string() : refusal + ")";
        EXPECT_EQ(logs.count(blocker.string() + row.said + ending), row.said.empty() ? 0u : 1u);
        // The shorter text catches any line of this sort, so a second one about another path fails
        // the row too.
        EXPECT_EQ(logs.count(" should be"), row.said.empty() ? 0u : 1u);
        if (row.way == Way::Frozen) {
            EXPECT_EQ(logs.count("解压失败: cannot write " + blocker.string() + " (" + refusal + ")"), 1u);
        }
        if (row.installs) {
            EXPECT_EQ(findPackageDamage(folder.path(), "game"), std::nullopt);
            EXPECT_EQ(folder.read("game/art/b.png"), "bb");
        }
    }
}

TEST_F(DownManagerTest, ReportsFailuresAndRestsBetweenTasks)
{
    server.play({.package = makeZip({{"../escaped", "x"}})});
    downloads.createTaskforDown("missing.zip", folder.path(), 6);
    downloads.createTaskforDown(server.url("/game.zip"), folder.path(), 11);
    ASSERT_TRUE(waitForReports(1));
    // The rest between tasks is longer than 4.9 seconds of game time. The failed first task leaves
    // no trace in the offsets, because only the route of game.zip notes them.
    screen.advance(4.9);
    EXPECT_TRUE(server.seen().askedOffsets.empty());
    ASSERT_TRUE(waitForReports(3));
    EXPECT_THAT(heard, ElementsAre("failed 6", "downloaded 11", "broken 11"));
    // An archive that cannot be unpacked is removed and no version is recorded, so the game is not
    // taken for installed.
    EXPECT_FALSE(fs::exists(folder.path() / "game.zip"));
    EXPECT_FALSE(DownLoadInfo::load(11));
}

TEST_F(DownManagerTest, AFailedVersionRequestMeansUpToDateAndAnOddReplyNoVersion)
{
    // The body names a valid version, so the answer below can only come from the status.
    server.play({.versionReply = release("1"), .versionStatus = 500});
    hall.AddpopLayer("", "", ModeType::Wait);
    EXPECT_TRUE(downloads.getDownInfo(104));
    EXPECT_FALSE(hall.currentPopLayer());

    for (const char* reply : {"", "[1]", R"({"Result": true})", R"({"Result": true, "Data": {"Version": {}}})",
                              R"({"Result": false, "Data": {"Version": "1"}})"}) {
        // An unusable reply gives an empty version and not an error. In the last one the version
        // is well formed, but "Result" is false and decides.
        server.play({.versionReply = reply});
        EXPECT_EQ(requestPackageVersion(104), "") << reply;
    }
}

TEST_F(DownManagerTest, TheClientsVersionCheckEndsInTheUpdateOrTheContinuation)
{
    struct UpdatingHost : host::Host {
        void checkVersion(const std::string& version, const std::string& url) override
        {
            offered = version + " " + url;
            // Posts the reply that a platform would send after offering the update; the question
            // on the screen follows from it.
            host::post(&host::Replies::UpdateConfirm);
        }
        void SureUpdate() override { accepted = true; }
        std::string offered;
        bool accepted = false;
    };
    // The result is dropped: the call is there to create the instance before the first check.
    MultiPlatformMgr::getInstance();
    tokens.push_back(hall.versionContinuation.set([this] { heard.push_back("continued"); }));

    server.play({.versionReply = R"({"Result": false})"});
    getCurrentVersion(9);
    ASSERT_TRUE(waitForReports(1));
    EXPECT_THAT(server.seen().versionForm, testing::StartsWith("ID=9&TypeID=2&"));

    server.play({.versionReply = release("3.0")});
    getCurrentVersion(9);
    ASSERT_TRUE(waitForReports(2)) << "a host that offers no updates";

    const auto updating = std::make_shared<UpdatingHost>();
    host::install(updating);
    // Cancelling leads to the continuation, agreeing to the host's SureUpdate.
    for (const char* button : {"pop_cancel", "pop_ensure"}) {
        getCurrentVersion(9);
        ASSERT_TRUE(screen.waitForText("发现新版本,是否前往更新"));
        screen.tap(button);
    }
    EXPECT_EQ(updating->offered, "3.0 http://get");
    EXPECT_TRUE(updating->accepted);
    // Two continuations came before the updating host and one from the cancelled question. The
    // accepted update must not add a fourth.
    EXPECT_EQ(heard.size(), 3u);
}

} // namespace
