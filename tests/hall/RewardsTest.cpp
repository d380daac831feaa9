#include "engine/Caches.h"
#include "engine/ui/Ui.h"
#include "hall/GoldEffects.h"
#include "tests/hall/HallJourney.h"

namespace hall_test {
namespace {

class RewardsTest : public HallJourney {
protected:
    size_t markedDays() const { return std::ranges::count(screen.pictures(), "reward_res/day_alpha.png"); }
    bool isActive(const char* button) const { return screen.find<engine::ui::Button>(button)->isEnabled(); }
    engine::ui::ListView& tasks() const { return *screen.find<engine::ui::ListView>("tasks"); }

    static Bytes taskEntry(int id, int kind, size_t length = 813)
    {
        Bytes record = Bytes(900).u16(0, id).u16(4, 5).u16(7, kind).u32(9, 3725).text(173, 320, "说明");
        return Bytes(2).u16(0, length).append(record.slice(0, length));
    }
};

TEST_F(RewardsTest, SigningIn)
{
    account().counters["days"] = 3;
    ASSERT_TRUE(logIn());
    open("Signed_btn");
    EXPECT_EQ(asked(220).back(), signedRequest(70));
    EXPECT_EQ(markedDays(), 3u);
    EXPECT_EQ(screen.textOf("reward_7"), "20000");
    shoot("sign_in");

    screen.tap("reward_takeBtn");
    EXPECT_THAT(asked(222), ElementsAre(signedRequest(136).text(70, 33, kMachine)));
    EXPECT_EQ(markedDays(), 4u);
    EXPECT_FALSE(isActive("reward_takeBtn"));
    EXPECT_EQ(screen.textOf("user_score"), "1,005,000");
    screen.advance(1.1);
    EXPECT_THAT(screen.all<hall::GoldDrop>(), SizeIs(30));
    EXPECT_FALSE(screen.showsText("恭喜您"));
    shoot("signed_in");
    EXPECT_TRUE(screen.showsText("恭喜您,获取5000金币"));
    const engine::Rect tip = screen.find("tip_text")->parent()->worldBox();
    for (int day = 1; day <= 7; ++day)
        EXPECT_FALSE(tip.intersects(screen.find("day_" + std::to_string(day))->worldBox()))
            << "the tip covers day " << day;
    screen.advance(3);
    EXPECT_FALSE(screen.showsText("恭喜您"));
}

TEST_F(RewardsTest, OddSignInReplies)
{
    account().counters["days"] = 200;
    servers.ignore(Line::Login, 3, 222);
    ASSERT_TRUE(logIn());
    open("Signed_btn");
    EXPECT_EQ(markedDays(), 7u);
    screen.tap("reward_takeBtn");
    screen.tap("reward_takeBtn");
    EXPECT_THAT(asked(222), SizeIs(1));
    for (const auto& [sub, size] : {std::pair(221, 58), {223, 8}, {262, 16}, {263, 8}})
        answer(sub, Bytes::of(std::vector<uint8_t>(size, 1)));
    answer(223, Bytes(9).i64(1, 5).appendText("今天不行"));
    confirm("今天不行");
    EXPECT_EQ(std::tuple(data().gold, screen.textOf("days"), isActive("reward_takeBtn")),
              std::tuple(kGold, "200", true));
}

TEST_F(RewardsTest, TheAllowanceIsForThoseWithLittleInPocketAndBank)
{
    account().gold = 3000;
    account().bankGold = 2000;
    ASSERT_TRUE(logIn());
    for (const int bankGold : {2001, 2000}) {
        data().bankGold = bankGold;
        open("Signed_btn");
        for (const char* tab : {"changeBtn_takeBaseen", "changebtn_reward", "changeBtn_takeBaseen"})
            open(tab);
        ASSERT_EQ(isActive("take_basebtn"), bankGold == 2000);
        if (bankGold == 2001)
            screen.tap("Button_close");
    }
    EXPECT_THAT(asked(260), ElementsAre(Bytes(), Bytes()));
    shoot("allowance");
    screen.tap("take_basebtn");
    confirm("低保领取成功");
    EXPECT_EQ(data().gold, 9000);
    EXPECT_FALSE(isActive("take_basebtn"));
}

TEST_F(RewardsTest, TakingATaskAndItsReward)
{
    ASSERT_TRUE(logIn());
    open("task_btn");
    EXPECT_THAT(asked(240), ElementsAre(signedRequest(70)));
    ASSERT_EQ(tasks().itemCount(), 3u);
    for (const size_t row : {1, 0}) {
        screen.tap(tasks().item(row)->find("task_take"));
        confirm("任务领取成功");
    }
    EXPECT_EQ(data().gold, kGold);
    EXPECT_EQ(screen.textOf(tasks().item(1)->find("task_per")), "1/10");
    shoot("tasks");
    EXPECT_TRUE(screen.isShown("more_after")) << "the third task is cut with no sign that the list scrolls";

    screen.tap("task_reward");
    confirm("奖励领取成功");
    const Bytes request = signedRequest(138, 2).u16(0, 1).text(72, 33, kMachine);
    EXPECT_EQ(asked(241).back(), request);
    EXPECT_THAT(asked(242), ElementsAre(request));
    EXPECT_TRUE(screen.isShown("task_flish"));
    EXPECT_EQ(data().ingot, 51);
    open("button_return");
    EXPECT_EQ(screen.textOf("user_score"), "1,002,000");
}

TEST_F(RewardsTest, TaskListsAreReadWithinTheirPayload)
{
    servers.ignore(Line::Login, 3, 240);
    ASSERT_TRUE(logIn());
    open("task_btn");
    EXPECT_EQ(popUpText(), "正在加载任务,请稍后...");
    screen.advance(10);
    EXPECT_EQ(popUpText(), std::nullopt);

    // Over-long, empty, of an unknown game, repeated, short, and one that claims more than the payload holds.
    Bytes list = Bytes(2).u16(0, 0x7F09).append(taskEntry(9, 200, 900)).append(taskEntry(8, 200, 0));
    list.append(taskEntry(7, 999)).append(taskEntry(9, 27)).append(taskEntry(3, 27, 13));
    answer(244, list.append(taskEntry(5, 200).slice(0, 20)));
    answer(244, Bytes(1));
    answer(245, Bytes(18).u8(0, 1).i64(3, 5));
    std::vector<int> tags;
    for (const auto& row : tasks().items())
        tags.push_back(row->tag());
    EXPECT_THAT(tags, ElementsAre(1003, 1005, 1009));
    EXPECT_THAT(screen.textOf(tasks().item(0)), HasSubstr("01时 : 02分 : 05秒"));
    EXPECT_EQ(data().gold, kGold);

    answer(243, Bytes(14).u16(0, 60'000).u16(2, 77).u16(7, 3).u16(9, 7).u8(11, 2));
    EXPECT_EQ(screen.textOf("task_per"), "7/5");
    EXPECT_EQ(screen.find<engine::ui::LoadingBar>("Image_progress_full")->percent(), 100);
    EXPECT_TRUE(screen.isShown("task_lose"));
}

TEST_F(RewardsTest, CoinsFallAndJump)
{
    start();
    EXPECT_EQ(hall::GoldDrop::create("jinbi_0.png"), nullptr);
    engine::frames().addSheet("coin_res/coins.plist");
    auto& falling = screen.scene()->addChild(hall::GoldDrop::create("jinbi_0.png"));
    falling.setBeginVec({32, 680});
    const engine::Ref jumping = screen.scene()->addChild(hall::GameGoldMove::create("jinbi_16.png"));
    jumping->initData({500, 300});
    const float ground = jumping->position().y;

    screen.step(21);
    EXPECT_EQ(falling.position().y, 680 - 10 * 76);
    EXPECT_GE(jumping->position().y, ground + 100);
    screen.step(20);
    EXPECT_NEAR(jumping->position().y, ground, 0.01);
    screen.advance(0.4);
    EXPECT_FALSE(jumping);
}

} // namespace
} // namespace hall_test
