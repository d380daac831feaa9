// Whole stays at the three titles' tables, against the stand-in's dealer.

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Audio.h"
#include "tests/fishing/FishingJourney.h"

namespace fishing_test {
namespace {

using engine::Vec2;

// Runs each test once per title; the parameter is the number of the title, which also starts the
// names of the pictures so that the titles do not overwrite each other's.
class EveryTitle : public FishingJourney, public testing::WithParamInterface<int> {
protected:
    void shoot(const std::string& phase)
    {
        const std::string name = std::to_string(GetParam()) + "-" + phase;
        look(name);
    }
};

TEST_P(EveryTitle, IsPlayedFromThePlazaAndBack)
{
    sitDown(GetParam(), standin::kOpenRoom, kChair);
    const auto missingSounds =
        engine::audio().onPlay([](const auto& sound) { EXPECT_TRUE(sound.found) << sound.file; });
    const int64_t gold = HallDataMgr::getInstance().gold;
    screen.advance(4);
    shoot("seated");

    screen.tap("buyScore");
    EXPECT_EQ(fishScore(), 10'000);
    EXPECT_EQ(screen.textOf("gold"), std::to_string(gold - 10'000));
    screen.tap("nextMultiple");
    screen.tap("autoShoot");
    // Only requests whose first two bytes name the player's own chair are counted, so shots
    // handled for other chairs do not end the wait.
    ASSERT_TRUE(screen.waitUntil([&] {
        const auto requests = sentGame(3);
        return std::ranges::count(requests, kChair, [](const Bytes& request) { return request.u16(0); }) >= 25 &&
               table().coins.count() > 0;
    }));
    tick(4);
    shoot("playing");

    screen.tap("autoShoot");
    // Bullets and catches still under way get time to finish, so that the score read next is
    // final.
    screen.advance(5);
    const int64_t won = fishScore() - 10'000;
    screen.tap("returnHall");
    EXPECT_EQ(popUpText(), "您正在游戏中，确实要退出吗？");
    screen.tap(ModeLayer::kTagEnsure);
    ASSERT_TRUE(screen.waitUntil([&] { return !screen.top<lkpy_game::LkpyLevelMap>(); }));
    // Leaving turns the fish score back into gold: the 10,000 paid at the start return together
    // with what was won or lost.
    EXPECT_EQ(HallDataMgr::getInstance().gold, gold + won);
    EXPECT_FALSE(HallDataMgr::getInstance().inGame);
    EXPECT_EQ(engine::audio().currentMusic(), "sound_res/LOAD_BACK.mp3");
}

TEST_P(EveryTitle, HasPicturesOfEveryKindSwimmingAndDying)
{
    sitAlone(0, kChair, GetParam());
    freeze();
    const auto showKinds = [&](int first, int count, int columns, Vec2 pitch, const char* name) {
        for (int i = 0; i < count; ++i) {
            // Places the fish on a grid, counted in cells: with five columns, number 7 is in
            // column 2 of row 1, which gives 2.55 * 260 = 663 across and 1.6 * 200 = 320 down. The
            // sea was frozen before, so they stay there for the picture.
            const Vec2 place{0.55 + i % columns, 0.6 + i / columns};
            release(first + i + 1, first + i, {place.x * pitch.x, place.y * pitch.y});
        }
        screen.advance(1.2);
        EXPECT_EQ(table().fish.count(), count);
        shoot(name);
        for (int kind = first; kind < first + count; ++kind)
            sendGame(104, server::caught(kChair, kind + 1, kind, 10));
        screen.advance(0.5);
        shoot(std::string(name) + "-caught");
        EXPECT_TRUE(screen.waitUntil([&] { return table().fish.count() == 0; }, 4));
        // What the catches left on the table gets time to go before the next group is pictured.
        screen.advance(6);
    };
    showKinds(0, 15, 5, {260, 200}, "small-fish");
    showKinds(15, 9, 3, {440, 225}, "big-fish");
    showKinds(24, 10, 3, {440, 160}, "groups-and-kings");
}

INSTANTIATE_TEST_SUITE_P(Fishing, EveryTitle, testing::Values(2010, 922, 2015));

} // namespace
} // namespace fishing_test
