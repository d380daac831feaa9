/*
 * Walks through the hall's main screen: the greeting after login, the list of games, the download
 * of a game's package, the lobby header, the settings and the rankings. PlazaTest holds the shared
 * steps, and PackageDamageTest builds on it to damage an installed package between two runs of the
 * client. Opening a game is the central path: a tap on its tile fetches and unpacks the archive if
 * needed, then shows the lobby. The tests follow that path through the web requests, the log, the
 * files on disk and the tile's progress. Counts are usually taken before a step and compared after
 * it, because requests add up across restarts.
 */
#include "DataMgrSrc/GameConfigMgr.h"
#include "DownManager/DownManager.h"
#include "PublicSrc/CommonPlazaLayer.h"
#include "core/GameTable.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Runtime.h"
#include "engine/ui/Slider.h"
#include "hall/GameList.h"
#include "hall/Plazz.h"
#include "hall/Rank.h"
#include "hall/Reward.h"
#include "hall/WebNotice.h"
#include "tests/hall/HallJourney.h"
#include "tests/support/Look.h"
#include "tests/support/SmallDisk.h"

#include <fstream>

namespace hall_test {
namespace {

constexpr int kLandlord = 200;
// The leading slash belongs to the web path. Where the same archive is read from the library
// directory, kPackage + 1 skips it.
constexpr char kPackage[] = "/Packages/RXRivOrIdi.zip";
constexpr char kPackageFolder[] = "RXRivOrIdi";
/// The landlord table's sheet and its cards, both in its package.
constexpr char kTableSheet[] = "RXRivOrIdi/game/game.png";
constexpr char kCards[] = "RXRivOrIdi/game/card.png";

class PlazaTest : public HallJourney {
protected:
    /// Gives a kind a lobby that is nothing but the header bar.
    static void useBareLobby(int kind)
    {
        // The table keeps a function rather than a scene, so each entry into the lobby builds a
        // new one.
        const auto create = [] { return hall::sceneOf(engine::make<hall::CommonPlazaLayer>()); };
        GameTable::getInstance().add({.kind = kind, .lobby = {create, SceneChange::Fade}});
    }

    // Fades to a newly made plaza, so whatever must survive a visit to a game cannot live in the
    // old scene.
    bool returnToPlaza()
    {
        hall::fadeTo(hall::Plazz::createScene());
        return reachPlaza();
    }

    // Looked up on each call, since a return to the plaza replaces the list. The plaza must be on
    // the screen, as the result is dereferenced unchecked.
    engine::ui::ListView& games() { return *screen.find<engine::ui::ListView>("games"); }
    bool arrowIsLit(const char* arrow) const
    {
        // An arrow that is not on the screen counts as unlit.
        const auto* button = screen.find<engine::ui::Button>(arrow);
        return button && button->isEnabled() && button->isBright();
    }
};

TEST_F(PlazaTest, GreetsOnceARunAndAsksForTheSignInAfterTheLevel)
{
    serve("/WS/MobileInterface.ashx",
          R"({"data": {"notice": [{"date": "2016-1-1", "content": "A"}, {"date": "2016-1-2", "content": "B"}]}})");
    // Starts and logs in by hand, because the web page that appears on the way to the plaza is
    // itself under test.
    start();
    screen.tap("Button_login");
    ASSERT_TRUE(screen.waitFor("web_view"));
    shoot("activity");
    EXPECT_THAT(screen.textOf("web_view"), HasSubstr("/clientindex.aspx?userid=1001&rand="));
    EXPECT_NE(screen.top<hall::Reward>(), nullptr);
    EXPECT_THAT(asked(300), ElementsAre(signedRequest(136).text(70, 33, kMachine)));
    EXPECT_EQ(data().levelInfo.level, 1);
    ASSERT_TRUE(reachPlaza());
    // The notices are joined into one line, and the run of spaces follows the last one too.
    EXPECT_EQ(screen.textOf("notice_text"), "2016-1-1 A        2016-1-2 B        ");
    EXPECT_EQ(fetched("/WS/MobileInterface.ashx").at(0).field("kindid"), "508");

    // Without a level reply the sign-in is asked for all the same. It is done, so nothing shows.
    servers.ignore(Line::Login, 3, 300);
    account().counters["signed"] = 1;
    hall::fadeTo(hall::Plazz::createScene());
    screen.advance(1);
    // The two numbers take 16 bytes, so a reply of 15 is too short and must leave the gold as it
    // was.
    answer(302, Bytes(15));
    EXPECT_EQ(data().gold, kGold);
    // The smallest whole reply: gold at 0, ingots at 8, and the message from 16 on.
    answer(302, Bytes(16).i64(0, 1234).i64(8, 7).appendText("升级了"));
    confirm("升级了");
    EXPECT_EQ(std::tuple(screen.textOf("user_score"), data().ingot), std::tuple("1,234", 7));
    // This one request is from the first visit. With no level reply the second query has to wait,
    // and it goes out within the next two seconds.
    EXPECT_THAT(asked(220), SizeIs(1));
    screen.advance(2);
    EXPECT_THAT(asked(220), SizeIs(2));
    EXPECT_EQ(screen.top<hall::Reward>(), nullptr);
    // The web page was shown on the first visit of this run, so a new plaza must not show it
    // again.
    EXPECT_EQ(screen.top<hall::WebNotice>(), nullptr);
    EXPECT_FALSE(screen.isShown("notice_text"));

    // The shop's request, answered, frees the line for the sign-in query.
    hall::fadeTo(hall::Plazz::createScene());
    screen.advance(0.5);
    open("shop_btn");
    open("Button_return");
    screen.advance(2.5);
    EXPECT_THAT(asked(220), SizeIs(3));
}

TEST_F(PlazaTest, EveryGameHasATileAndTheListKeepsItsPlace)
{
    ASSERT_TRUE(logIn());
    EXPECT_EQ(games().itemCount(), 18u);
    // A page at rest shows whole tiles, and nothing of the neighbours beyond them.
    const auto expectWholeTiles = [this](int page) {
        // Both boxes are in world coordinates, so they can be compared wherever the list stands. A
        // tile that touches the view must lie within its left and right edges.
        const engine::Rect view = games().worldBox();
        for (const auto& tile : games().items()) {
            const engine::Rect box = tile->worldBox();
            EXPECT_TRUE(!box.intersects(view) || (box.x >= view.x && box.maxX() <= view.maxX()))
                << "page " << page << ": " << hall::GameList::nameOf(tile->tag()) << " at " << box.x;
        }
    };
    shoot("plaza");
    expectWholeTiles(1);
    // Pages advance by four tiles, so 18 tiles need five pages, the last of them only partly new.
    for (int page = 2; page <= 5; ++page) {
        open("games_next");
        lookAt("plaza_page" + std::to_string(page));
        expectWholeTiles(page);
    }
    EXPECT_EQ(games().offset(), games().maxOffset());
    EXPECT_FALSE(arrowIsLit("games_next"));
    open("games_previous");
    EXPECT_TRUE(arrowIsLit("games_next"));
    // Leaves the page's start on purpose: an offset between two pages shows that the exact place
    // is kept, not just the page.
    games().scrollTo(games().offset() - 100);
    const int kind = games().item(11)->tag();
    screen.reveal(games().item(11));
    const float offset = games().offset();

    useBareLobby(kind);
    // Several returns in a row, so that a small shift on each one would add up and be noticed.
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(launch(kind));
        ASSERT_TRUE(returnToPlaza());
        EXPECT_NEAR(games().offset(), offset, 1) << "return " << visit + 1;
    }
    // The arrows page from a page's start.
    open("games_previous");
    // A page is 4 * (257 + 25) = 1128 wide, so the remainder is zero only at a page's start,
    // although the list stood between two.
    EXPECT_FLOAT_EQ(std::fmod(games().offset(), 4 * (257 + 25)), 0);
    // The limit of five makes an arrow that never goes dark fail the test instead of looping
    // forever.
    for (int page = 0; page < 5 && arrowIsLit("games_previous"); ++page)
        open("games_previous");
    EXPECT_FALSE(arrowIsLit("games_previous"));
    EXPECT_EQ(games().offset(), 0);

    // The plainer tiles have their pictures too.
    games().removeAllItems();
    for (const tagGameConfig& game : GameConfigMgr::getInstance().games())
        games().pushItem(hall::initOneList(game.kind));
    shoot("plaza_plain_tiles");
}

TEST_F(PlazaTest, APackageIsDownloadedOnceAndItsLobbyGetsItsRooms)
{
    // The first room gets the highest key and is expected last below, which shows that the rooms
    // are sorted and not kept in the order they came.
    servers.roomInfo(kLandlord, 0).sortKey = 900;
    servers.roomInfo(kLandlord, 1).serverType = 4;
    ASSERT_TRUE(logIn());
    useBareLobby(kLandlord);
    double reported = 0;
    const auto watch = engine::events().listen(qvNd_Download_Update, [&](auto& step) { reported = step.percent; });

    ASSERT_TRUE(launch(kLandlord));
    EXPECT_EQ(reported, 100);
    EXPECT_TRUE(std::filesystem::is_directory(engine::files().writablePath() + "RXRivOrIdi"));
    EXPECT_EQ(std::tuple(data().gameKind, data().chairsPerTable, data().haveTableList), std::tuple(200, 3, true));
    ASSERT_THAT(data().gameRooms, SizeIs(4));
    EXPECT_EQ(data().gameRooms.back()->sortKey, 900);
    const auto hasGameFolder = testing::Contains(HasSubstr("RXRivOrIdi/"));
    EXPECT_THAT(engine::files().searchPaths(), hasGameFolder);

    // Counted rather than taken to be one, since the requests for this path can include one that
    // asks for the length alone. What matters is that the second launch adds none.
    const size_t downloads = fetched(kPackage).size();
    // Set as if the bank had been opened from a room; the return to the plaza must reset it.
    data().bankRoute = BankRoute::Room;
    ASSERT_TRUE(returnToPlaza());
    EXPECT_EQ(data().bankRoute, BankRoute::Hall);
    // The package's folder is searched while its game is open and must leave the search paths on
    // return.
    EXPECT_THAT(engine::files().searchPaths(), testing::Not(hasGameFolder));
    ASSERT_TRUE(launch(kLandlord));
    EXPECT_THAT(fetched(kPackage), SizeIs(downloads));
}

TEST_F(PlazaTest, AFailedDownloadOrUnpackingCanBeTriedAgain)
{
    ASSERT_TRUE(logIn());
    useBareLobby(kLandlord);
    auto& tile = *screen.find<hall::GameList>("game_kind_200");
    // The two ways to fail: with 404 the transfer itself fails, with 200 it succeeds and the
    // unpacking meets bytes that are no archive.
    for (const int status : {404, 200}) {
        serve(kPackage, "this is no archive", status);
        screen.press(tile);
        screen.release();
        ASSERT_NE(tile.progress(), nullptr);
        // Posted by hand to fix the figure: 42.7 is shown as 42, cut and not rounded. The next
        // event is for another kind and must not move this tile.
        engine::events().post(qvNd_Download_Update, {kLandlord, 42.7});
        engine::events().post(qvNd_Download_Update, {999, 100});
        EXPECT_EQ(screen.textOf(tile), "42％");
        lookAt("plaza_download");
        ASSERT_TRUE(screen.waitForText("资源加载失败"));
        confirm("资源加载失败");
        // The progress display must be gone after a failure, so that the tile can be pressed again
        // in the next round.
        EXPECT_EQ(tile.progress(), nullptr);
    }
    // With the real archive served, the same tile must now open its game, in the same run as both
    // failures.
    serve(kPackage, engine::files().read(engine::libraryDirectory() + (kPackage + 1)).value());
    EXPECT_TRUE(launch(kLandlord));
}

TEST_F(PlazaTest, ADownloadOrUnpackingOnAFullDiskSaysSoUnderItsLine)
{
    // Read before the client starts, where the engine's files do not yet know the writable path.
    std::ifstream archive(engine::libraryDirectory() + (kPackage + 1), std::ios::binary);
    // Stream-buffer iterators copy the raw bytes, without skipping any that look like white space.
    // The braces for the end iterator keep this from being read as a function declaration.
    const std::string package(std::istreambuf_iterator<char>(archive), {});
    ASSERT_FALSE(package.empty());
    struct Row {
        const char* name;
        /// What the disk has room for: nothing, or the archive but not what it unpacks to.
        size_t room;
    };
    // No room at all stops the download. The archive's size plus 64 KiB lets the download finish,
    // so the disk fills up during the unpacking.
    for (const Row& row : {Row{"download", 0}, Row{"unpacking", package.size() + (64 << 10)}}) {
        SCOPED_TRACE(row.name);
        // Stands over the client's folder, so it has to be in place before the login that starts
        // the client.
        support::FullDisk disk(folder.path(), row.room);
        if (!disk.ready())
            GTEST_SKIP() << "this machine lets no test mount a file system of its own";
        ASSERT_TRUE(logIn());
        useBareLobby(kLandlord);
        serve(kPackage, package);
        auto& tile = *screen.find<hall::GameList>("game_kind_200");
        screen.press(tile);
        screen.release();
        ASSERT_TRUE(screen.waitForText("资源加载失败\n磁盘空间不足"));
        // The pop-up is the same for both rows; the log line tells which stage ran out of room.
        EXPECT_EQ(logs.count(row.room == 0 ? "download fail: the disk is full" : "解压失败: the disk is full"), 1u);
        lookAt(std::string("plaza_disk_full_") + row.name);
        confirm("资源加载失败\n磁盘空间不足");
        EXPECT_EQ(tile.progress(), nullptr);
        // The client must end before disk goes out of scope at the end of the round, since it
        // still works in that folder.
        stop();
    }
}

/// A journey whose client has the landlord game's package installed, to be damaged between two runs.
class PackageDamageTest : public PlazaTest {
protected:
    // Names are relative to the client's writable folder and include the package's folder, as
    // kCards does.
    std::filesystem::path packageFile(const std::string& name) const { return folder.path() / name; }
    /// The transfers of the archive, which a length request does not count as.
    size_t downloads() { return std::ranges::count(fetched(kPackage), "GET", &standin::WebRequest::method); }

    /// Sits down at a table, which shows its art and its buttons.
    void expectTable(const std::string& shot)
    {
        sitDown(kLandlord);
        EXPECT_TRUE(screen.isShown("ready_btn"));
        EXPECT_TRUE(screen.showsPicture("game_menu.png"));
        lookAt(shot);
    }
};

TEST_F(PackageDamageTest, APackageThatIsNotWholeIsFetchedAgainBeforeItsGameOpens)
{
    namespace fs = std::filesystem;
    const std::string list = std::string(kPackageFolder) + "/.unpacked-files";
    const auto cutShort = [this] { fs::resize_file(packageFile(kTableSheet), 1000); };
    const auto removeFile = [this] { fs::remove(packageFile(kCards)); };
    const auto removeFolder = [this] { fs::remove_all(packageFile(kPackageFolder)); };
    // What stands in the package's way holds the player's bytes, which stay on the disk.
    const auto fileForFolder = [this] {
        // The folder has to go first, because a file cannot be created under the name of an
        // existing folder.
        fs::remove_all(packageFile(kPackageFolder));
        folder.write(kPackageFolder, "the player's bytes");
    };
    const auto folderForList = [this, list] {
        // The list file makes way for a folder of the same name. The file inside it lets the test
        // check later that the player's bytes were kept.
        fs::remove(packageFile(list));
        folder.write(list + "/kept", "the player's bytes");
    };
    struct Row {
        const char* name;
        std::function<void()> damage;
        /// What the line says is wrong.
        const char* said;
        /// What stands in the package's way, and why it is moved aside.
        std::string blocker = {};
        const char* why = nullptr;
    };
    const Row rows[] = {
        {"package_file_cut_short", cutShort, "RXRivOrIdi/game/game.png has 1000 of "},
        {"package_file_gone", removeFile, "RXRivOrIdi/game/card.png is gone"},
        {"package_folder_gone", removeFolder, "its folder RXRivOrIdi is gone"},
        {"package_list_is_a_folder", folderForList, "its list of files RXRivOrIdi/.unpacked-files is a folder", list,
         " is a folder where the package's list of files should be; it is moved to "},
        {"package_folder_is_a_file", fileForFolder, "its folder RXRivOrIdi is a file", kPackageFolder,
         " is a file where the package's folder should be; it is moved to "},
    };
    // One installation serves all the rows: each row ends with a package made whole again, which
    // the next one damages.
    expectTable("package_installed");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.damage();
        // Cleared after the damage and before the restart, so the counts below cover both openings
        // of this row and nothing earlier.
        logs.clear();
        const size_t before = downloads();
        restart();
        expectTable(row.name);
        EXPECT_EQ(downloads(), before + 1) << "the first opening";
        EXPECT_EQ(logs.count("is not whole"), 1u);
        EXPECT_EQ(logs.count(row.said), 1u);
        EXPECT_EQ(logs.count("it is moved to"), row.blocker.empty() ? 0u : 1u);
        if (!row.blocker.empty()) {
            const fs::path blocker = packageFile(row.blocker);
            const std::vector<fs::path> kept = support::keptAside(blocker);
            ASSERT_THAT(kept, SizeIs(1));
            EXPECT_EQ(logs.count(blocker.string() + row.why + kept[0].string()), 1u);
            // A folder was moved with its content, so the player's bytes are in its file "kept"; a
            // file that was moved holds them itself.
            const fs::path bytes = fs::is_directory(kept[0]) ? kept[0] / "kept" : kept[0];
            EXPECT_EQ(engine::files().read(bytes.string()), "the player's bytes");
            fs::remove_all(kept[0]);
        }

        restart();
        expectTable(std::string(row.name) + "_again");
        EXPECT_EQ(downloads(), before + 1) << "the second opening";
        // The log was not cleared in between, so still one line means that the second opening
        // found the package whole.
        EXPECT_EQ(logs.count("is not whole"), 1u);
    }
}

TEST_F(PackageDamageTest, ARecordWithoutAFolderIsFetched)
{
    // The record, in the newest version, as a store copied from another device may hold it.
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(DownManager::getInstance().getResourceVersion(kLandlord));
    DownManager::getInstance().setDownInfo(kLandlord, data().packageVersion);
    // Confirms that the record is all there is: nothing was unpacked, so the opening below cannot
    // succeed with files left on the disk.
    ASSERT_FALSE(std::filesystem::exists(packageFile(kPackageFolder)));
    expectTable("package_record_without_folder");
    EXPECT_THAT(fetched(kPackage), Not(IsEmpty()));
    EXPECT_EQ(logs.count("The package of 斗地主 (game 200) is not whole, so it is fetched again: its folder RXRivOrIdi "
                         "is gone"),
              1u);
}

TEST_F(PackageDamageTest, APackageUnpackedBeforeItsFilesWereListedIsFetchedWhenItsTableMissesAFile)
{
    namespace fs = std::filesystem;
    const fs::path list = packageFile(std::string(kPackageFolder) + "/.unpacked-files");
    struct Row {
        const char* name;
        /// A file of the package that is gone, and what the table says of it.
        const char* gone;
        const char* missed;
    };
    // Without its list a package cannot be checked before its game opens. If no file is gone it
    // must stay in use as it is; if one is gone, that shows only when the table asks for the file.
    const Row rows[] = {
        {"package_unlisted", nullptr, nullptr},
        {"package_unlisted_file_gone", kCards, "missing picture \"game/card.png\""},
    };
    expectTable("package_installed");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The first row leaves no list behind, and removing a file that does not exist is no error
        // here.
        fs::remove(list);
        if (row.gone) {
            fs::remove(packageFile(row.gone));
            // Announces the error about the missing picture, which this row provokes on purpose.
            logs.expectResourceError(row.missed);
        }
        logs.clear();
        const size_t before = downloads();
        restart();
        sitDown(kLandlord);
        // The gap is found when the table is already opening, too late for a download at this
        // opening.
        EXPECT_EQ(downloads(), before) << "the first opening";
        EXPECT_EQ(
            logs.count("card.png is missing from the package of 斗地主 (game 200), which has no list of its files, "
                       "so the package is fetched again at the game's next opening"),
            row.gone ? 1u : 0u);

        restart();
        expectTable(row.name);
        EXPECT_EQ(downloads() > before, row.gone != nullptr) << "the second opening";
        // The list comes with a new unpacking, so it is back just in the row that fetched the
        // package again.
        EXPECT_EQ(fs::exists(list), row.gone != nullptr);
        EXPECT_TRUE(!row.gone || fs::exists(packageFile(row.gone)));
    }
}

TEST_F(PackageDamageTest, AnArchiveLeftByAnEndAfterTheInstallGoesAtTheNextOpening)
{
    expectTable("package_installed");
    // Its content is no archive, so the opening below can work only from the installed folder. The
    // file has to be removed without a new download.
    const std::string archive = folder.write("RXRivOrIdi.zip", "the archive, as an end before its removal leaves it");
    const size_t before = downloads();
    restart();
    expectTable("package_installed_again");
    EXPECT_FALSE(std::filesystem::exists(archive));
    EXPECT_EQ(downloads(), before);
}

TEST_F(PackageDamageTest, AFileThatDoesNotReadHasThePackageFetchedAtTheNextOpening)
{
    expectTable("package_installed");
    // The same size, other bytes.
    std::fstream(packageFile(kTableSheet), std::ios::in | std::ios::out | std::ios::binary) << std::string(64, 'x');
    // The sheet's picture, and its frames.
    logs.expectResourceError("corrupt picture");
    logs.expectResourceError("missing picture");
    const size_t before = downloads();
    restart();
    sitDown(kLandlord);
    // The damaged sheet kept its size, so a comparison of sizes finds nothing wrong and the game
    // opens without a download. The fault shows when the picture is read, and the next opening
    // acts on it.
    EXPECT_EQ(downloads(), before);
    EXPECT_EQ(logs.count("game.png of the package of 斗地主 (game 200) does not read"), 1u);

    restart();
    expectTable("package_fetched_after_unreadable_file");
    EXPECT_GT(downloads(), before);
    EXPECT_EQ(logs.count("is not whole, so it is fetched again: a file of it was missing or did not read"), 1u);
}

TEST_F(PlazaTest, ClosedGamesAndGamesWithoutALobbyBlockNothing)
{
    // Three cases: 26 is closed, 27 is open but gets no lobby below, and 200 is open and has one.
    // The file must be written before the login starts the client.
    folder.write("public_res/game_config.json", R"([
        {"kind": 26, "active": false, "addtolist": true},
        {"kind": 27, "active": true, "addtolist": true},
        {"kind": 200, "active": true, "addtolist": true}])");
    serve("/APPService/RXDownService.ashx", "", 500);
    ASSERT_TRUE(logIn());
    GameTable::getInstance().add({.kind = 27});
    useBareLobby(kLandlord);

    screen.tap("game_kind_26");
    confirm("游戏暂未开通");
    screen.tap("game_kind_27");
    // The tap must not leave the game half entered: no kind is chosen, and the next launch works
    // although the download service answers with an error.
    EXPECT_EQ(data().gameKind, kNoGameKind);
    EXPECT_TRUE(launch(kLandlord));
}

TEST_F(PlazaTest, TheLobbyHeaderOpensTheHallsScreens)
{
    ASSERT_TRUE(logIn());
    useBareLobby(kLandlord);
    ASSERT_TRUE(launch(kLandlord));
    EXPECT_TRUE(screen.showsPicture("plaza/200-title.png"));
    screen.tap("task_btn");
    EXPECT_THAT(host.calls("share"), SizeIs(1));

    for (const auto& [opener, closer] : {std::pair("bank_btn", "back_btn"),
                                         {"shop_btn", "Button_return"},
                                         {"head_back_btn", "Button_return"},
                                         {"Signed_btn", "Button_close"},
                                         {"set_btn", "Button_close"},
                                         {"RankingButton", "Close"},
                                         {"rank_btn", "Button_1"},
                                         {"share_btn", "share_close"}}) {
        open(opener);
        open(closer);
        // A closer that is gone proves that its page has closed, so the next opener acts on the
        // bare lobby.
        EXPECT_FALSE(screen.isShown(closer)) << opener;
    }

    // Taken before hiding, so the comparison at the end shows that everything hidden comes back
    // and nothing else was added.
    const auto shown = screen.pictures();
    auto& header = *screen.top<hall::CommonPlazaLayer>();
    header.hideUserInfo(true);
    for (const char* name : {"nick_name", "user_score", "bank_btn", "Signed_btn"})
        EXPECT_FALSE(screen.isShown(name)) << name;
    EXPECT_TRUE(screen.showsPicture("tablelist_bg"));
    header.hideUserInfo(false);
    EXPECT_EQ(screen.pictures(), shown);
}

TEST_F(PlazaTest, VolumesSurviveMutingAndARestart)
{
    ASSERT_TRUE(logIn());
    // Finds the sliders anew on each call, since closing the page and restarting replace them. The
    // order is sound, then music.
    const auto sliders = [this] {
        return std::pair(screen.find<engine::ui::Slider>("Slider_sound")->percent(),
                         screen.find<engine::ui::Slider>("Slider_music")->percent());
    };
    data().faceId = 7;
    screen.tap("set_btn");
    EXPECT_EQ(data().faceId, 7);
    screen.slide("Slider_sound", 30);
    screen.slide("Slider_music", 70);
    shoot("settings");
    screen.tap("Button_quite");
    EXPECT_EQ(sliders(), std::pair(0, 0));
    screen.tap("Button_close");

    restart();
    ASSERT_TRUE(logIn());
    screen.tap("set_btn");
    EXPECT_TRUE(screen.showsPicture("set_sliper_open"));
    screen.tap("Button_quite");
    // Muting shows both sliders at 0 but must keep the real volumes, also on disk: after the
    // restart, one tap brings back 30 and 70.
    EXPECT_EQ(sliders(), std::pair(30, 70));
}

TEST_F(PlazaTest, RankingsAndTheSharePanel)
{
    // Must be set before the login, as it is a setting the client is started with. The ranking
    // page's address is then built from it.
    moreSettings = R"("page_host": "https://pages.example")";
    for (int i = 0; i < 5; ++i)
        servers.accounts().addRobot();
    ASSERT_TRUE(logIn());
    screen.tap("share_btn");
    shoot("share");
    screen.tap("share_close");
    screen.tap("rank_btn");
    EXPECT_EQ(screen.textOf("web_view"), "https://pages.example/phb/index.aspx");
    shoot("ranking_page");
    screen.tap("Button_1");

    auto& plaza = *screen.top<hall::Plazz>();
    hall::openPage(plaza, &hall::Rank::popRank);
    // A second opening while the page is up must return null instead of laying another page over
    // it.
    EXPECT_EQ(hall::openPage(plaza, &hall::Rank::popRank), nullptr);
    shoot("ranking_list");
    // More rows than fit: the list says so at its foot.
    EXPECT_TRUE(screen.isShown("more_after"));
    EXPECT_FALSE(screen.isShown("more_before"));
    EXPECT_EQ(screen.textOf("own_rank"), "您当前排名第 4 名");
    const auto& list = *screen.find<engine::ui::ListView>("ranking");
    // Five robots and the player make six rows. This has to hold before item 3 is read, which is
    // the fourth row since items count from zero.
    ASSERT_EQ(list.itemCount(), 6u);
    EXPECT_THAT(screen.textOf(list.item(3)), HasSubstr("4 alice 游戏币 : 1000000"));
    open("Button_return");

    // The reply breaks off in the middle of its JSON. The page must stay open with an empty rank
    // and raise no pop-up.
    serve("/WS/PhoneRank.ashx", R"([{"Rank": )");
    hall::openPage(plaza, &hall::Rank::popRank);
    screen.advance(1);
    EXPECT_EQ(popUpText(), std::nullopt);
    EXPECT_EQ(screen.textOf("own_rank"), "");
}

} // namespace
} // namespace hall_test
