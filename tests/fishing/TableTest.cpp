// The table against a scripted server.

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "fishing/screen/GameLayer.h"
#include "tests/fishing/FishingJourney.h"
#include "tests/support/TreeSnapshot.h"

namespace fishing_test {
namespace {

using namespace lkpy_game;
using engine::Vec2;
using testing::ElementsAre;

// Positions of touches are in the screen's units, 1136 wide, while fish and bullets are placed on
// a sea 1366 wide.
constexpr Vec2 kMiddle{568, 320};
/// The column straight above the player's cannon.
constexpr float kAbove = 670;

class FishingTable : public FishingJourney {
protected:
    // Needs a bullet in flight, as at(0) throws on an empty list.
    const Bullet& bullet() const { return *table().bullets.bullets().at(0); }
    FishId lockedFish(int chair = kChair) const { return table().locks.GetLockFishID(chair); }

    void waitForBulletsToEnd()
    {
        ASSERT_TRUE(screen.waitUntil([&] { return table().bullets.bullets().empty(); }, 5));
    }
};

TEST_F(FishingTable, ExchangesGoldAndRefusesWhatItCannotPay)
{
    sitAlone(0);
    HallDataMgr::getInstance().gold = 10'555;
    screen.tap("sellScore");
    // A shot without any score opens the message box in place of firing; the check at the end
    // confirms that no shot was sent.
    screen.tap(kMiddle);
    EXPECT_EQ(popUpText(), "分数不够，请上分");
    screen.tap(ModeLayer::kTagEnsure);

    screen.tap("buyScore");
    // The first purchase takes 10,000. The second takes 550 of the 555 left, since gold is
    // exchanged in whole cells of 10, and the last 5 buy nothing.
    screen.tap("buyScore");
    tick();
    EXPECT_EQ(screen.textOf("score5"), "10550");
    EXPECT_EQ(screen.textOf("gold"), "5");
    screen.tap("buyScore");
    EXPECT_EQ(popUpText(), "游戏分数不足，请充值。。。");
    screen.tap(ModeLayer::kTagEnsure);
    screen.tap("sellScore");
    EXPECT_EQ(screen.textOf("gold"), "10555");

    sendGame(102, Bytes(18).u16(0, kChair).i64(2, 70).i64(10, 70));
    sendGame(102, Bytes(18).u16(0, kChair).i64(2, 70).i64(10, 70));
    // Both records before this one add 70. The config with 0 at byte 4 then makes an exchange
    // impossible, so the sale is refused and the 140 stay.
    sendGame(100, server::config(kFirstTitle, 10, 1000).i32(4, 0));
    screen.tap("sellScore");
    EXPECT_EQ(fishScore(), 140);
    // A purchase sends 1 and a sale 0. The refused attempts send nothing: two purchases and one
    // sale are all that went out.
    EXPECT_THAT(sentGame(1), ElementsAre(Bytes::of({1}), Bytes::of({1}), Bytes::of({0})));
    EXPECT_TRUE(sentGame(2).empty());
}

TEST_F(FishingTable, FiresAtItsPaceUntilTwentyShotsAreUnanswered)
{
    sitAlone();
    screen.tap(Vec2{300, 50});
    EXPECT_TRUE(sentGame(2).empty()) << "behind the cannon";

    screen.press(kMiddle);
    screen.advance(1);
    engine::input().cancelTouch();
    screen.advance(1);
    const auto shots = sentGame(2);
    // A held finger fires every 300 ms, at 0, 300, 600 and 900, which makes four shots in the
    // second. None follows after the touch is cancelled.
    ASSERT_EQ(shots.size(), 4);
    // The aim is 13 to the right for 297 upwards, about 2.5 degrees, and is counted on beyond a
    // full turn instead of starting again at 0.
    EXPECT_NEAR(shots[0].f32(4), kFullTurn + std::atan(13.0 / 297), 1e-4);
    EXPECT_EQ(shots[0], Bytes(20).f32(4, shots[0].f32(4)).i32(8, 10).u32(16, shots[0].u32(16)));
    EXPECT_EQ(shots[2].u32(16) - shots[1].u32(16), 300);

    // Nine steps of 10 lead from 10 to 100.
    for (int step = 0; step < 9; ++step)
        screen.tap("nextMultiple");
    screen.tap("autoShoot");
    screen.advance(8);
    // Eight seconds would be enough for about 26 more shots, but firing stops at 20 without an
    // answer, the four from before included.
    ASSERT_EQ(sentGame(2).size(), 20);
    // From a multiple of 100 the shot is of kind 1, which is the first number of the record. The
    // last four bytes hold the time and are left out of the comparison.
    EXPECT_EQ(sentGame(2).back().slice(0, 12), Bytes(12).i32(0, 1).f32(4, shots[0].f32(4)).i32(8, 100));
    EXPECT_EQ(fishScore(), 100'000 - 4 * 10 - 16 * 100);

    freeze();
    // The three fish lie on the same spot, yet the requests below name the first two: one net asks
    // for no more than that.
    for (const int id : {1, 2, 3})
        release(id, 9, {kAbove, 400});
    sendGame(103, server::fire({.chair = kChair, .bulletKind = 1, .bulletId = 77, .multiple = 100}));
    screen.advance(3);
    const auto request = [](int id) { return Bytes(26).u16(0, kChair).i32(2, id).i32(6, 1).i32(18, 77).i32(22, 100); };
    EXPECT_THAT(sentGame(3), ElementsAre(request(1), request(2)));
    // After the answer firing goes on for two shots and stops again, so 4 * 10 + 18 * 100 = 1,840
    // of the score is spent.
    EXPECT_EQ(sentGame(2).size(), 22);
    EXPECT_EQ(fishScore(), 100'000 - 4 * 10 - 18 * 100);
}

TEST_F(FishingTable, BulletsReboundAndOthersNetsAskForNothing)
{
    sitAlone();
    sendGame(103, server::fire({.chair = 4, .angle = kHalfTurn / 4, .lock = 55}));
    // Another seat's shots are paid from the score known here, which starts at 0 and may go below
    // it.
    EXPECT_EQ(fishScore(4), -10);
    // The bullet follows fish 55, which is not on the table. The lock is dropped when it rebounds,
    // so this wait ends at the right edge, x 1366.
    ASSERT_TRUE(screen.waitUntil([&] { return bullet().shot().lockFishId == kNoFish; }, 2));
    EXPECT_EQ(bullet().GetCurPos().x, 1366);
    EXPECT_NEAR(bullet().GetCurPos().y, 452, 0.1);
    // The way to the right is mirrored at the edge: 45 degrees become 360 - 45 = 315, which is
    // 1.75 half turns.
    EXPECT_NEAR(bullet().shot().angle, 1.75 * kHalfTurn, 1e-3);

    freeze();
    release(1, 14, {700, 214});
    waitForBulletsToEnd();
    // The fish was in reach of the net, but the bullet belongs to another seat, and this client
    // asks for nothing on its behalf.
    EXPECT_TRUE(sentGame(3).empty());

    for (const float angle : {NAN, INFINITY})
        sendGame(103, server::fire({.chair = 4, .angle = angle}));
    EXPECT_TRUE(table().bullets.bullets().empty());
    // A shot with an unusable angle makes no bullet but is still paid: 10 for the first shot and
    // 20 for these two.
    EXPECT_EQ(fishScore(4), -30);
}

TEST_F(FishingTable, LocksBigFishInTurnAndShootsThroughTheOthers)
{
    sitAlone();
    freeze();
    release(1, 9, {kAbove, 450});
    release(2, 20, {kAbove, 200});
    release(3, 30, {300, 300});
    // Locking goes round the large fish and passes over fish 1, whose kind is too small for it.
    for (const FishId next : {2, 3, 2}) {
        screen.tap("lock");
        EXPECT_EQ(lockedFish(), next);
    }
    screen.advance(1);
    screen.tap(Vec2{100, 300});
    // The finger is on the left, but the shot goes straight up to the locked fish 2 and carries
    // its number at byte 12.
    EXPECT_FLOAT_EQ(sentGame(2).at(0).f32(4), kFullTurn);
    EXPECT_EQ(sentGame(2).at(0).i32(12), 2);

    sendGame(103, server::fire({.chair = kChair, .angle = 1, .multiple = 1000, .lock = 2}));
    sendGame(109, Bytes(10).i32(2, 2).i32(6, 137));
    tick(8);
    EXPECT_TRUE(screen.showsText("137"));
    look("lock");
    {
        // The seat's marker leaves the icon of the locked kind in sight: hiding it changes next to nothing there.
        engine::Node& marker = *screen.find("seatMarker");
        const engine::Rect icon = screen.find("lockIcon5")->worldBox();
        const engine::Image with = engine::director().screenshot();
        marker.setVisible(false);
        const engine::Image without = engine::director().screenshot();
        marker.setVisible(true);
        // The screenshot may have more pixels than the screen has units, so the icon's box is
        // scaled before its pixels are compared. Its rows are also turned over, as they count from
        // the top.
        const float scale = with.width / engine::director().visibleRect().width;
        int changed = 0;
        int all = 0;
        for (int y = static_cast<int>(with.height - icon.maxY() * scale); y < with.height - icon.y * scale; ++y) {
            for (int x = static_cast<int>(icon.x * scale); x < icon.maxX() * scale; ++x, ++all)
                changed += with.at(x, y) != without.at(x, y);
        }
        EXPECT_LT(changed, all / 20) << "of " << all << " pixels of the lock icon, the marker covers " << changed;
    }
    waitForBulletsToEnd();
    EXPECT_THAT(sentGame(5), ElementsAre(Bytes(4).i32(0, 2)));
    // Fish 1 lies on the way to fish 2, but the bullet passes it and asks for the locked fish
    // alone.
    ASSERT_EQ(sentGame(3).size(), 1);
    EXPECT_EQ(sentGame(3)[0].i32(2), 2);

    sendGame(104, server::caught(kChair, 2, 20, 10));
    tick();
    // When the locked fish is caught, the lock moves on to the next large one by itself.
    EXPECT_EQ(lockedFish(), 3);
    screen.tap("unlock");
    EXPECT_FALSE(screen.showsPicture("lock_"));
}

TEST_F(FishingTable, AimsARobotsShotAtTheLargestMultipleWhenItCanPay)
{
    sitAlone();
    freeze();
    release(1, 15, {kAbove, 300});
    // The proxy is the seat whose client acts for this shot, here the player's own; the lock of -1
    // leaves the choice of a fish to that client.
    const Bytes shot = server::fire({.chair = 1, .bulletKind = 4, .bulletId = 8, .proxy = kChair, .lock = -1});
    sendGame(102, Bytes(18).u16(0, 1).i64(2, 1025));
    sendGame(103, shot);
    EXPECT_EQ(lockedFish(1), 1);
    EXPECT_TRUE(sentGame(10).empty()) << "a fresh lock has no line yet, so it lies behind the cannon";
    tick();
    sendGame(103, shot);
    sendGame(103, shot);
    EXPECT_THAT(sentGame(10), ElementsAre(Bytes(14).u16(0, 1).i32(2, 8).i32(6, 1000).i32(10, 6)));
    // The first shot costs 10, as its lock has no line yet, and leaves 1015. The second is raised
    // to 1000 and leaves 15. The third can no longer pay that, costs 10 again and leaves 5, so one
    // raise was sent.
    EXPECT_EQ(fishScore(1), 5);
    screen.advance(1);
    // The raised shot changes from kind 4 to 6 with its new multiple, and the player's client
    // sends the catch request in the name of chair 1.
    EXPECT_THAT(sentGame(3), testing::Contains(Bytes(26).u16(0, 1).i32(2, 1).i32(6, 6).i32(18, 8).i32(22, 1000)));
}

TEST_F(FishingTable, ACatchBringsCoinsTheWheelAndAnIonGun)
{
    sitAlone(0);
    release(1, 19, {500, 300});
    screen.advance(10);
    release(2, 18, {600, 300});
    screen.advance(1);
    // The score is beyond 32 bits, so a place that stored it in an int would show a wrong number.
    // The coins stop at 20.
    sendGame(104, server::caught(kChair, 2, 18, 5'000'000'000, true));
    EXPECT_EQ(table().coins.count(), 20);
    tick(5);
    EXPECT_NE(table().shake.offset(), FPoint{});
    EXPECT_THAT(screen.texts(), testing::Contains("5000000000").Times(3)) << "on the fish, the wheel and the seat";
    EXPECT_TRUE(screen.showsPicture("gun2_0.png") && screen.showsPicture("card_ion.png"));
    look("prize");

    // This record takes the ion gun away again; the coins, the wheel and the shaking end by
    // themselves within the six seconds.
    sendGame(105, Bytes(2).u16(0, kChair));
    screen.advance(6);
    EXPECT_EQ(table().coins.count(), 0);
    EXPECT_EQ(table().fish.GetFish(2), nullptr);
    EXPECT_EQ(table().shake.offset(), FPoint{});
    EXPECT_FALSE(screen.showsPicture("bingo") || screen.showsPicture("card_ion.png"));

    freeze();
    const FPoint frozenAt = *table().fish.GetFish(1)->GetCurPos();
    tick(10);
    EXPECT_EQ(table().fish.GetFish(1)->GetCurPos()->x, frozenAt.x);
    sendGame(106);
    tick(10);
    // Ten ticks are 20 frames. At 1.2 a frame, scaled from the 1366 wide sea to the 1136 wide
    // screen, that makes about 20 units.
    EXPECT_NEAR(table().fish.GetFish(1)->GetCurPos()->x - frozenAt.x, 10 * 2 * 1.2 * 1136 / 1366, 0.01);
}

TEST_F(FishingTable, SweepsTakeTheBoxTheScreenOrOneKind)
{
    sitAlone(0);
    freeze();
    release(1, 22, {400, 300});
    release(2, 23, {1200, 100});
    release(3, 34, {1200, 600});
    release(4, 0, {690, 490});
    release(5, 4, {710, 300});
    release(6, 4, {-50, 300});
    // The last pair names chair 0, whose sweep this client leaves unanswered.
    for (const auto& [chair, id] : {std::pair{kChair, 1}, {kChair, 2}, {kChair, 3}, {kChair, 4}, {0, 1}})
        sendGame(107, Bytes(6).u16(0, chair).i32(2, id));
    const auto request = [](int id, std::vector<int> ids) {
        // The count stands at byte 10 and the ids follow from byte 15, four bytes each. 1215 bytes
        // leave room for 300 of them, and the unused places stay 0.
        return Bytes(1215).u16(0, kChair).i32(2, id).i32(10, std::ssize(ids)).array(15, 4, ids);
    };
    // Fish 1 takes what lies in a box around it: fish 4 is 290 to the side and inside, fish 5 is
    // 310 away and outside. Fish 2 takes all others in sight, and fish 3 those of kind 4. Fish 6
    // is beyond the left edge and is never taken.
    EXPECT_THAT(sentGame(4), ElementsAre(request(1, {4}), request(2, {1, 3, 4, 5}), request(3, {5})));

    screen.advance(6);
    // Id 404 is not on the table and is passed over. After the sweep fish 6 is the one that is
    // left.
    sendGame(108, server::swept(kChair, 2, 900, {1, 3, 4, 5, 404}));
    EXPECT_EQ(fishScore(), 900);
    EXPECT_EQ(table().coins.count(), 2);
    screen.advance(2);
    EXPECT_EQ(table().fish.count(), 1);
}

TEST_F(FishingTable, EachFormationFollowsAWaveThatClearsTheSea)
{
    sitAlone();
    for (int scene = 0; scene < 5; ++scene) {
        const size_t shots = sentGame(2).size();
        sendGame(110, server::switchScene(scene, 1000 * (scene + 1)));
        sendGame(101, server::fish(1, 0, {{0, 0}, {900, 0}}));
        // This tap falls into the change of scene and fires nothing; the count of shots below
        // rises by the later tap alone.
        screen.tap(kMiddle);
        screen.advance(3);
        if (scene == 1)
            look("wave");
        screen.advance(2.8);
        // 5.8 seconds after the change the formation is still missing, and 0.3 later it is
        // complete. The exact count also shows that fish 1 and the formation before are gone.
        EXPECT_EQ(table().fish.GetFish(1000 * (scene + 1)), nullptr);
        screen.advance(0.3);
        EXPECT_EQ(table().fish.count(), (std::array{210, 214, 242, 64, 236}[scene]));
        EXPECT_TRUE(screen.showsPicture(engine::format("bg%d.jpg", (scene + 1) % 3 + 1)));
        screen.tap(kMiddle);
        EXPECT_EQ(sentGame(2).size(), shots + 1);
        screen.advance(scene == 4 ? 2 : 15);
        look(engine::format("formation%d", scene + 1));
    }

    // The records hold the scene, the count and then the kinds. A count of 65 for a formation of
    // 64 and an unknown scene bring no fish, while two impossible kinds cost just their own
    // places: 64 - 2 = 62.
    for (const auto& [record, fish] : {std::pair{server::switchScene(3, 1).i32(4, 65), 0},
                                       {server::switchScene(3, 1).i32(0, 5), 0},
                                       {server::switchScene(3, 1).i32(8, 40).i32(12, -1), 62}}) {
        sendGame(110, record);
        screen.advance(6.1);
        EXPECT_EQ(table().fish.count(), fish);
    }
}

TEST_F(FishingTable, WarnsAnIdlePlayerAndThenLeaves)
{
    constexpr char kWarning[] = "超过一分钟不发射子弹将自动退出房间！";
    sitAlone();
    screen.advance(48);
    EXPECT_FALSE(screen.showsText(kWarning));
    screen.advance(3);
    EXPECT_TRUE(screen.showsText(kWarning));
    look("idle");
    // A shot starts the minute again, which also takes the warning away.
    screen.tap(kMiddle);
    screen.advance(12);
    EXPECT_FALSE(screen.showsText(kWarning));

    // The server is told to ignore the request to leave, so the table has to close without an
    // answer.
    servers.ignore(support::Line::Room, 3, 4);
    // With the 12 seconds before, this is 59 seconds after the shot, one short of the minute; the
    // next 3 seconds pass it.
    screen.advance(47);
    EXPECT_TRUE(sent(support::Line::Room, 3, 4).empty());
    screen.advance(3);
    EXPECT_EQ(sent(support::Line::Room, 3, 4).size(), 1);
    screen.advance(2);
    EXPECT_EQ(screen.top<LkpyLevelMap>(), nullptr);
}

TEST_F(FishingTable, TheMessageStripKeepsWholeCharactersOfItsFirst1023Bytes)
{
    struct Case {
        char filler;
        size_t fillers;
        size_t shownFillers;
        bool showsFish;
    };
    // The fish is 3 bytes long.
    const Case cases[] = {{'a', 1020, 1020, true}, {'b', 1021, 1021, false}, {'c', 1023, 1023, false}};
    sitAlone();
    for (const Case& each : cases)
        screen.top<LkpyLevelMap>()->OnProcessSystemMsg(0, std::string(each.fillers, each.filler) + "鱼");

    // Finds the strip by the length of its text, as nothing else in sight is meant to be that
    // long. An empty text means it is not shown yet, and the waiting goes on.
    const auto shown = [this] {
        for (const engine::Label* label : screen.all<engine::Label>())
            if (label->text().size() > 1000 && label->isShown())
                return label->text();
        return std::string();
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(screen.waitUntil([&] { return shown().starts_with(each.filler); }, 12));
        EXPECT_EQ(shown(), std::string(each.shownFillers, each.filler) + (each.showsFish ? "鱼" : ""));
    }
}

TEST_F(FishingTable, StoresARecordForEachSmallestMultiple)
{
    sitAlone();
    // The server's question 113 makes the client send its stored value, and the last answer is the
    // one read.
    const auto reported = [&] {
        sendGame(113);
        return sentGame(11).back().i64(0);
    };
    EXPECT_EQ(sentGame(11).size(), 1);
    sendGame(114, Bytes(9).i64(0, -9'000'000'000));
    EXPECT_EQ(engine::files().read("fishconfig10"), R"({"val":-9000000000})");
    EXPECT_EQ(reported(), -9'000'000'000);

    sendGame(100, server::config(kFirstTitle, 100, 1000));
    // The file is named after the smallest multiple, so with 100 another record applies, and one
    // that does not exist yet counts as 0.
    EXPECT_EQ(reported(), 0);
    for (const char* damaged : {R"({"val":"7"})", R"({"val":1.5})", "[7]", "{"}) {
        folder.write("fishconfig100", damaged);
        EXPECT_EQ(reported(), 0) << damaged;
    }
    // Of the four damaged files only the last is not valid JSON. The others can be read but hold
    // no whole number under "val".
    EXPECT_EQ(logs.count("GetParseError"), 1);
}

TEST_F(FishingTable, ATopSeatSeesARunningGameTurnedOver)
{
    // The scores take 8 bytes per chair from byte 4, so 1234 belongs to chair 0 and 800 to chair
    // 1. Byte 76 lies in the row after them, again at chair 1.
    servers.silenceDealer(kFirstTitle, {0, Bytes(132).u32(0, 30).i64(4, 1234).i64(12, 800).i64(76, 500)}, 8);
    sitDown(kFirstTitle, standin::kOpenRoom, 1);
    sendGame(100, server::config(kFirstTitle, 10, 1000));
    release(1, 15, {300, 300});
    release(2, 24, {700, 500});
    screen.advance(1);
    EXPECT_EQ(screen.textOf("score0"), "1234");
    EXPECT_NEAR(screen.find("gun1")->position().y, 72.5, 0.1);
    // For a seat at the top the whole table is turned over, so the player still sees the own
    // cannon at the bottom.
    for (const FishSprite* fish : screen.all<FishSprite>())
        EXPECT_FLOAT_EQ(fish->rotation(), 180);
    screen.tap(kMiddle);
    EXPECT_NEAR(sentGame(2).at(0).f32(4), kHalfTurn + std::atan(17.0 / 297), 1e-4);
    screen.tap("lock");
    tick(2);
    ASSERT_TRUE(screen.isShown("lockFlag1"));
    EXPECT_FLOAT_EQ(std::fmod(screen.find("lockFlag1")->rotation(), 360), 0) << "upright for the player";
    look("turned");

    screen.tap("sellScore");
    // The sale pays 800 less the shot of 10 and less the 500 at byte 76, which is 290.
    EXPECT_EQ(screen.textOf("gold"), std::to_string(HallDataMgr::getInstance().gold + 290));
    sendGame(103, server::fire({.chair = 0, .lock = 1}));
    // Fish 404 does not exist, but the record still hands chair 0 an ion gun.
    sendGame(104, server::caught(0, 404, 15, 0, true));
    tick(2);
    ASSERT_EQ(lockedFish(0), 1);
    ASSERT_TRUE(screen.isShown("lockFlag0"));
    ASSERT_TRUE(screen.showsPicture("card_ion.png"));
    // When a player stands up, all that belongs to the seat has to go with them: cannon, score,
    // lock, flag and ion gun. Otherwise the next player would take them over.
    servers.table().standUp(*servers.table().at(0));
    settle();
    EXPECT_FALSE(screen.isShown("gun0"));
    EXPECT_EQ(fishScore(0), 0);
    EXPECT_EQ(lockedFish(0), kNoFish) << "the seat is empty";
    EXPECT_FALSE(screen.isShown("lockFlag0"));
    tick(2);
    EXPECT_FALSE(screen.showsPicture("card_ion.png")) << "nobody's ion gun";
}

TEST_F(FishingTable, BadRecordsChangeNothing)
{
    sitAlone();
    freeze();
    release(1, 20, {500, 300});
    // The fish gets time to leave the sea's start-up motion behind, so that the snapshots before
    // and after can be equal as a whole.
    screen.advance(8);
    const std::string before = support::snapshotScene();

    const std::vector<std::pair<int, Bytes>> sound{
        {100, server::config(kFirstTitle, 500, 900)}, {101, server::fish(2, 0, {{9, 9}, {900, 9}})},
        {102, Bytes(18).u16(0, kChair).i64(2, 5)},    {103, server::fire({})},
        {104, server::caught(kChair, 1, 20, 5)},      {108, server::swept(kChair, 1, 5, {})},
        {109, Bytes(10).i32(2, 1).i32(6, 99)},        {110, server::switchScene(0, 1)}};
    // Each record is valid as it stands and is sent one byte too short and one byte too long. Both
    // must be refused, so the config message leaves two lines in the log.
    for (const auto& [sub, record] : sound) {
        sendGame(sub, record.slice(0, record.size() - 1));
        sendGame(sub, Bytes(record).append(Bytes(1)));
    }
    // These have the right length, but one value is just outside its range, such as chair 8 of 0
    // to 7 or a count of 301 where 300 fit.
    const std::vector<std::pair<int, Bytes>> outOfRange{{101, server::fish(2, 40, {{9, 9}, {900, 9}})},
                                                        {102, Bytes(18).u16(0, 8).i64(2, 5)},
                                                        {103, server::fire({.chair = 8})},
                                                        {103, server::fire({.bulletKind = 8})},
                                                        {103, server::fire({.bulletKind = -1})},
                                                        {104, server::caught(8, 1, 20, 5)},
                                                        {108, server::swept(kChair, 1, 5, {}).i32(14, 301)},
                                                        {108, server::swept(kChair, 1, 5, {}).i32(14, -1)}};
    for (const auto& [sub, record] : outOfRange)
        sendGame(sub, record);
    // The table's state with 31 in front, where sitAlone sends 30; its score of 5 must not be
    // taken over.
    send(support::Line::Room, 100, 101, Bytes(132).u32(0, 31).i64(4 + 8 * kChair, 5));

    EXPECT_EQ(support::snapshotScene(), before);
    EXPECT_EQ(fishScore(), 100'000);
    EXPECT_EQ(table().config.minMultiple, 10);
    EXPECT_EQ(table().fish.count(), 1);
    EXPECT_EQ(table().fish.GetFish(1)->multiple(), 40);
    EXPECT_TRUE(table().bullets.bullets().empty());
    EXPECT_FALSE(table().background.IsSwitchingScene());
    EXPECT_EQ(logs.count("LKPY游戏消息数据不匹配 (100)"), 2);

    // One point alone, a changed number at byte 40 and an end too far away all give a fish without
    // a usable trace.
    for (const Bytes& unusable : {server::fish(3, 0, {{9, 9}}), server::fish(4, 0, {{9, 9}, {900, 9}}).i32(40, 6),
                                  server::fish(5, 0, {{9, 9}, {1e30F, 9}})})
        sendGame(101, unusable);
    EXPECT_TRUE(screen.waitUntil(
        [&] {
            // Traces are worked out on another thread, which needs real time and not just frames
            // of the game to finish.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return table().fish.count() == 1;
        },
        5))
        << "a fish that can never swim does not stay on the table";
    EXPECT_EQ(table().fish.GetFish(1)->multiple(), 40);
}

TEST_F(FishingTable, IsLeftWhileItsWorkerThreadIsBusy)
{
    sitAlone();
    Bytes shoal;
    // Six messages of 250 fish with five-point curves queue 1,500 traces, so the worker is still
    // busy when the player leaves.
    for (int id = 1; id <= 250; ++id)
        shoal.append(server::fish(id, 0, {{0, 0}, {300, 700}, {600, 0}, {900, 700}, {1366, 0}}, true));
    for (int message = 0; message < 6; ++message)
        sendGame(101, shoal);
    screen.top<LkpyLevelMap>()->ReturnToHall();
    ASSERT_TRUE(screen.waitUntil([&] { return !screen.top<LkpyLevelMap>(); }));
    // Neither busy nor idle threads may remain, or one could go on working for a table that no
    // longer exists.
    EXPECT_EQ(ThreadPool().activeThreadCount() + ThreadPool().freeThreadCount(), 0);
}

TEST_F(FishingTable, TheSecondShellStacksItsTipsOverTheTable)
{
    sitAlone();
    engine::director().replaceScene(GameLayer::createScene());
    screen.finishTransition();
    auto& shell = *screen.top<GameLayer>();
    HallDataMgr::getInstance().gold = 1'234'567'890'123;
    shell.uiLayerinit();
    // The number is too long for its field: 14 characters are kept and "::" marks the cut.
    EXPECT_EQ(screen.textOf(GameLayer::kTagGold), "1,234,567,890,::");
    shell.eventScoreChange();
    EXPECT_EQ(screen.textOf(GameLayer::kTagGold), "1,000,000");

    shell.menuinit();
    shell.setSecondCount(9);
    shell.addSecondTip();
    for (const char* tip : {"第一条", "第二条", "第三条", "第四条"})
        shell.showTips(tip);
    shell.showBall({300, 300});
    // The new scene has a table of its own, which needs a config before a fish can be released on
    // it.
    sendGame(100, server::config(kFirstTitle, 10, 1000));
    release(1, 15, {300, 500});
    screen.advance(0.5);
    // Four tips in a row are more than the stack holds, so the oldest is already gone.
    EXPECT_FALSE(screen.showsText("第一条"));
    EXPECT_TRUE(screen.showsText("第四条") && screen.showsText("9秒") && screen.isShown(GameLayer::kTagClearing));
    look("second-shell");
    EXPECT_GT(screen.find("multiple5")->worldBox().y, screen.find(GameLayer::kTagBar)->worldBox().maxY())
        << "the cannon's multiple stands above the bar";

    shell.cannonlayerCallback();
    screen.advance(5);
    // The search takes part of a text, so the one character common to all the tips covers them
    // together.
    EXPECT_FALSE(screen.showsText("第") || screen.showsPicture("ball") || screen.isShown(GameLayer::kTagBank));
}

TEST_F(FishingTable, ItsTimersCountDownAndReportOnceMore)
{
    struct Timed : LevelMap {
        void OnProcessTimerMsg(uint32_t, int remaining) override { reports.push_back(remaining); }
        std::vector<int> reports;
    };
    start();
    Timed layer;
    layer.StartTimer(1, 2);
    layer.StartTimer(2, 50);
    layer.StopTimer(2);
    for (int call = 0; call < 5; ++call)
        layer.OnEventTimer();
    // The timer of 2 reports 1, then 0, then 0 once more, and is silent in the last two calls. The
    // stopped timer reports nothing, or a 49 would be in the list.
    EXPECT_THAT(layer.reports, ElementsAre(1, 0, 0));
}

} // namespace
} // namespace fishing_test
