/*
 * Checks the data managers without a server: the stored table password, signatures, pop-ups,
 * places round the table, quick phrases, the list of games and the paged list of tables. A test
 * sets the manager's fields or writes the file it reads, and then compares the answers. The table
 * tests share a fixture of ten tables cut into three pages, with the first as the current one.
 */
#include "DataMgrSrc/GameConfigMgr.h"
#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/TableMgr.h"
#include "core/Md5.h"
#include "engine/Store.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DataManagers : public support::EngineTest {
protected:
    HallDataMgr& hall = HallDataMgr::getInstance();
};

TEST_F(DataManagers, ATablePasswordIsStoredEncryptedForItsUser)
{
    hall.userId = 5;
    hall.saveTablepass("table-secret");
    hall.readTablepass();
    EXPECT_EQ(hall.tablePassword, "table-secret");
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        using std::filesystem::perms;
        EXPECT_THAT(folder.read(file.path().filename()), Not(HasSubstr("table-secret")));
        EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none) << file;
    }

    hall.userId = 6;
    hall.readTablepass();
    EXPECT_EQ(hall.tablePassword, "");

    // The last character always changes, to 1 if it was 0 and to 0 otherwise. An altered text
    // stored under another user must give an empty password, not a garbled one.
    std::string altered = engine::store().getString("User_5_enterpass");
    altered.back() = altered.back() == '0' ? '1' : '0';
    engine::store().setString("User_6_enterpass", altered);
    hall.readTablepass();
    EXPECT_EQ(hall.tablePassword, "");
}

TEST_F(DataManagers, ASignatureCoversUserPasswordTimeAndTheSharedText)
{
    hall.userId = 12;
    hall.dynamicPassword = "dyn";
    // The hash runs over the user 12, the password dyn, the time 345 and the shared text, in this
    // order and with nothing between them.
    EXPECT_EQ(hall.getSignature(345), "&time=345&signature=" + MD5Encrypt("12dyn345LocalHallShare"));
}

TEST_F(DataManagers, ThereIsOnePopUpAtATime)
{
    hall.AddpopLayer("", "first", ModeType::Message);
    ModeLayer* second = hall.AddpopLayer("", "second", ModeType::Wait);
    EXPECT_THAT(screen.all<ModeLayer>(), ElementsAre(second));
    EXPECT_EQ(hall.AddpopLayer("", "", ModeType::Close), nullptr);
    EXPECT_THAT(screen.all<ModeLayer>(), IsEmpty());

    // A wait goes with its scene, while a message is not lost in a change that is about to happen.
    for (const ModeType type : {ModeType::Wait, ModeType::Message}) {
        engine::director().replaceScene(engine::make<engine::Scene>());
        hall.AddpopLayer("", "text", type);
        screen.step(2);
        EXPECT_EQ(hall.currentPopLayer() != nullptr, type == ModeType::Message);
        hall.closePopLayer();
    }
}

TEST_F(DataManagers, ChairsBecomePlacesOnScreen)
{
    const auto places = [this](int chairs, Chair own) {
        hall.chairsPerTable = chairs;
        hall.chair = own;
        std::vector<int> dirs;
        for (Chair chair = 0; chair <= chairs; ++chair)
            dirs.push_back(static_cast<int>(GameDataMgr::getInstance().getRoleDir(chair)));
        return dirs;
    };
    // Counted round the table from the own chair, which is 0, the last player is at 2, the next
    // one at 1 and the one after that at 3. With two chairs the other player is the last, hence 2;
    // with six, the chairs three and four further on have no place. The extra -1 at the end is for
    // a chair number one too high.
    EXPECT_THAT(places(4, 0), ElementsAre(0, 1, 3, 2, -1));
    EXPECT_THAT(places(4, 3), ElementsAre(1, 3, 2, 0, -1));
    EXPECT_THAT(places(3, 2), ElementsAre(1, 2, 0, -1));
    EXPECT_THAT(places(2, 0), ElementsAre(0, 2, -1));
    EXPECT_THAT(places(6, 0), ElementsAre(0, 1, 3, -1, -1, 2, -1));
    EXPECT_THAT(places(2, kNoChair), ElementsAre(-1, -1, -1));
}

TEST_F(DataManagers, QuickPhrasesComeInTheFilesOrder)
{
    folder.write("public_res/chat_text.json", R"(["快点", 7, "好"])");
    const GameDataMgr game;
    // The 7 in the file is skipped and takes no index, so the third entry is phrase 1. A phrase
    // has to match as a whole.
    EXPECT_EQ(game.compareWithStaticText("好"), 1u);
    EXPECT_EQ(game.compareWithStaticText("快"), std::nullopt);
    EXPECT_EQ(game.getStaticTextAt(0)->text, "快点");
    EXPECT_FALSE(game.getStaticTextAt(2));
}

TEST_F(DataManagers, TheGameListTakesOnlyListedGamesAndValuesOfTheRightType)
{
    folder.write("public_res/game_config.json", R"([
        {"kind": 1, "active": true, "addtolist": false}, 17,
        {"kind": 2, "active": true, "addtolist": true, "player": 3, "searchpath": ["a/", 4, "b/"], "groupCount": 6},
        {"kind": 2, "addtolist": true},
        {"kind": "3", "active": 1, "addtolist": true}])");
    GameConfigMgr config;
    config.loadConfig();
    // Three entries count, as the first asks to be left out and 17 is no entry. Both of kind 2
    // stay, and the first of them answers for the kind. The last has a text as its kind and a
    // number as active, so these keep the values -1 and false.
    ASSERT_EQ(config.getGameCount(), 3);
    EXPECT_FALSE(config.isGameInList(1));
    EXPECT_TRUE(config.isGameActive(2));
    EXPECT_THAT(config.getGameConfigByKind(2)->searchpath, ElementsAre("a/", "b/"));
    EXPECT_EQ(config.getGameConfigByIdx(2)->kind, -1);
    EXPECT_FALSE(config.getGameConfigByIdx(2)->active);
    EXPECT_EQ(config.getGameConfigByIdx(-1), nullptr);

    folder.write("public_res/game_config.json", "[{");
    config.loadConfig();
    EXPECT_EQ(config.getGameCount(), 0);
}

class TableList : public DataManagers {
protected:
    using Seat = std::pair<TableId, Chair>;

    TableList()
    {
        hall.room.chairsPerTable = 3;
        hall.tablesPerPage = 4;
        for (TableId id = 0; id < 10; ++id)
            tables.addTableItem({}, id);
        tables.grouping();
        tables.setCurrentGroup(0);
    }

    /// The seats that the lobby is told to redraw.
    std::vector<Seat> move(uint32_t user, TableId table, Chair chair)
    {
        std::vector<Seat> redrawn;
        const auto token =
            tables.setCallback([&](const TableChange& change) { redrawn.emplace_back(change.table, change.chair); });
        tables.updateTableItem(tagTableUserInfo{user, table, chair, UserStatus::Sitting});
        return redrawn;
    }

    uint32_t occupant(TableId table, Chair chair) const { return tables.getTableItemById(table)->seats[chair].userId; }

    TableMgr tables;
};

TEST_F(TableList, IsCutIntoPagesOfAtLeastOne)
{
    EXPECT_EQ(tables.getTableGroupCount(), 3);
    EXPECT_EQ(tables.getTableGroupByIndex(2).size(), 2u);
    EXPECT_EQ(tables.getTableGroupByIndex(1).front().id, 4);
    EXPECT_THAT(tables.getTableGroupByIndex(-1), IsEmpty());

    // A page size of 0 is taken as 1, which makes ten pages of the ten tables.
    hall.tablesPerPage = 0;
    tables.grouping();
    EXPECT_EQ(tables.getTableGroupCount(), 10);
}

TEST_F(TableList, ReportsEverySeatThatChangesOnTheCurrentPage)
{
    EXPECT_THAT(move(5, 3, 1), ElementsAre(Seat(3, 1)));
    EXPECT_THAT(move(5, 3, 1), ElementsAre(Seat(3, 1)));
    EXPECT_THAT(move(5, 3, 2), ElementsAre(Seat(3, 1), Seat(3, 2)));
    // Chair 3 does not exist at a table of three: nothing is redrawn, and the player keeps chair
    // 2.
    EXPECT_THAT(move(5, 3, 3), IsEmpty());
    EXPECT_EQ(std::pair(occupant(3, 1), occupant(3, 2)), std::pair(0u, 5u));

    // Table 9 is on the third page, so only the seat left behind is reported; the move from there
    // to table 0 reports only the new seat.
    EXPECT_THAT(move(5, 9, 0), ElementsAre(Seat(3, 2)));
    EXPECT_THAT(move(5, 0, 0), ElementsAre(Seat(0, 0)));
    EXPECT_THAT(move(5, kNoTable, kNoChair), ElementsAre(Seat(0, 0)));
    EXPECT_THAT(move(5, kNoTable, kNoChair), IsEmpty());
    EXPECT_EQ(occupant(3, 2) + occupant(9, 0) + occupant(0, 0), 0u);
}

TEST_F(TableList, ALateStandUpLeavesTheNextOccupantSeated)
{
    move(5, 3, 1);
    move(6, 3, 1);
    // User 5's stand-up arrives after user 6 has taken the seat, so a seat may be cleared only
    // while it still holds the user who leaves.
    move(5, kNoTable, kNoChair);
    EXPECT_EQ(occupant(3, 1), 6u);
}

} // namespace
