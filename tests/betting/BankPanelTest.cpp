/*
 * Opens the bank panels of several games and moves gold through saving, taking and giving. Each
 * test runs once per route to the bank, and inRoom() marks where the routes differ. Tests type
 * into a panel, read the pop-up and count the requests the servers received; they also send
 * replies that are late, repeated or badly formed, which must move no gold. Amounts build on one
 * another within a test, so the order of its steps matters.
 */
#include "engine/ui/Ui.h"
#include "table/panels/BankPanels.h"
#include "tests/betting/PanelJourney.h"

#include <array>

namespace panel_test {
namespace {

using engine::ui::EditBox;

class BankPanelTest : public RoutedPanelJourney {
protected:
    // This kind and the four after it are requests from the panel, counted through asked().
    static constexpr Subs kQuery{165, 2};
    static constexpr Subs kSave{161, 3};
    static constexpr Subs kTake{162, 4};
    static constexpr Subs kTransfer{163, 5};
    static constexpr Subs kFindTarget{168, 6};
    // From here on the kinds are replies, which a test can send unasked through answer().
    static constexpr Subs kInfo{164, 100};
    static constexpr Subs kSuccess{166, 101};
    static constexpr Subs kTargetFound{169, 103};

    void fillMove(const std::string& amount, const std::string& password)
    {
        screen.fill("TextField_score", amount);
        screen.fill("TextField_pass", password);
    }

    // Needs an account whose bank is not yet enabled. It passes both refusals, an empty and a
    // differing confirmation, before the matching one succeeds and the button goes away.
    void openAccount()
    {
        screen.fill("TextField_set_pass", kBankPassword);
        tapAndRead("Button_open", "确认密码不能为空，请重新输入");
        screen.fill("TextField_ensure_pass", "another");
        tapAndRead("Button_open", "两次输入的密码不一致");
        screen.fill("TextField_ensure_pass", kBankPassword);
        screen.tap("Button_open");
        settle();
        EXPECT_FALSE(screen.isShown("Button_open"));
    }

    // The name starts one byte later in a room. Sent without a fresh question, this reply must not
    // start a transfer.
    void repeatTargetReply() { answer(kTargetFound, Bytes(inRoom() ? 5 : 4).appendText("清风")); }

    void shoot(const std::string& name, std::span<const support::LookAllowance> allowed = {})
    {
        // In a room the panel is checked for readable text alone; the picture is taken on the
        // other route.
        if (inRoom())
            support::expectReadable(name + " in a room", allowed);
        else
            lookAt("panel_" + name, allowed);
    }
};

TEST_P(BankPanelTest, HundredOpensSavesAndTakes)
{
    // Set before the panel is shown, so that it offers to open an account.
    account().bankEnabled = false;
    takeRoute(GetParam());
    auto& bank = show(brnn_game::BankLayer::createWithGame());
    // Turns saving off, which leaves the button deaf to touches until the call with true below.
    bank.updategamesave(false);
    shoot("hundred_open");
    openAccount();
    EXPECT_FALSE(screen.find<engine::ui::Button>("Button_save")->takesTouches());
    bank.updategamesave(true);
    EXPECT_EQ(screen.textOf("Text_tip"), "温馨提示：存入游戏币免手续费，取出将扣除10‰手续费");

    // The account has 1,000,000 gold at hand and 500,000 in the bank, so the amounts ending in 1
    // are one too many. 18446744073709551617 is 2^64 + 1 and would wrap round to 1 if read
    // carelessly. The password with a space has seven characters, so it passes the length rule and
    // fails on the space.
    const struct {
        const char* button;
        std::string amount, password, refusal;
    } refusals[] = {
        {"Button_save", "", "", "请输入存入金额"},
        {"Button_save", "0", "", "存款不能为0，请重新输入"},
        {"Button_save", "-5", "", "存款不能为0，请重新输入"},
        {"Button_save", "1000001", "", "存款不能大于你的金币值"},
        {"Button_take", "", "", "请输入取出金额"},
        {"Button_take", "-5", kBankPassword, "取款不能为0，请重新输入"},
        {"Button_take", "500001", kBankPassword, "取款不能大于你的银行金币值"},
        {"Button_take", "18446744073709551617", kBankPassword, "取款不能大于你的银行金币值"},
        {"Button_take", "1", "12345", "银行密码长度小于6位，请重新输入"},
        {"Button_take", "1", "123 567", "银行密码中不能有空格，请重新输入"},
    };
    for (const auto& [button, amount, password, refusal] : refusals) {
        // setText puts the raw text in. Typing through fill would cut the amount down to what is
        // available, as shown further on, and the refusals for too much could not be reached.
        screen.find<EditBox>("TextField_score")->setText(amount);
        screen.find<EditBox>("TextField_pass")->setText(password);
        tapAndRead(button, refusal);
    }
    // Nothing that was refused may have reached a server.
    EXPECT_THAT(asked(kSave), IsEmpty());
    EXPECT_THAT(asked(kTake), IsEmpty());

    fillMove("99999999999999999999999", "");
    EXPECT_EQ(screen.textOf("TextField_score"), "1000000");
    tapAndRead("Button_save", "存款成功");
    fillMove("300000", kBankPassword);
    tapAndRead("Button_take", "取款成功");
    // All 1,000,000 was saved, so the bank held 1,500,000. Taking 300,000 costs 10‰, or 3,000,
    // which leaves 297,000 at hand and 1,200,000 in the bank.
    EXPECT_EQ(screen.textOf("Text_user_score"), "297,000");
    EXPECT_EQ(screen.textOf("Text_insure_score"), "1,200,000");
    // Each amount stands 76 to the right of its caption's x, inside the box of the caption's wide colon.
    static constexpr std::array<support::LookAllowance, 2> kAmountsAfterColons{
        {{"携带：", "Text_user_score"}, {"存款：", "Text_insure_score"}}};
    shoot("hundred_bank", kAmountsAfterColons);

    // None of these three replies may change the gold.
    answer(kInfo, Bytes(32));
    answer(kInfo, Bytes(35));
    answer(kSuccess, Bytes(16));
    EXPECT_EQ(data().gold, 297'000);

    // The room list resets the route before the table has gone.
    data().bankRoute = inRoom() ? BankRoute::Hall : BankRoute::Room;
    screen.tap(engine::Vec2(20, 20));
    screen.step();
    EXPECT_EQ(screen.top<brnn_game::BankLayer>(), nullptr);
    // The panel has closed by now, so a late reply finds nobody to act on it and the gold stays as
    // it was.
    answer(kSuccess, Bytes(22));
    EXPECT_EQ(data().gold, 297'000);
}

TEST_P(BankPanelTest, HundredGivesOncePerQuestion)
{
    takeRoute(GetParam());
    show<brnn_game::BankLayer>();
    shoot("hundred_full");
    // No question has been asked yet, so the reply must not open a pop-up.
    repeatTargetReply();
    EXPECT_EQ(popUpText(), std::nullopt);

    screen.tap("CheckBox_present");
    tapAndRead("Button_ensure_present", "赠送玩家不能为空");
    screen.fill("TextField_user", "600002");
    tapAndRead("Button_ensure_present", "请输入赠送金额");
    fillMove("700", kBankPassword);
    shoot("hundred_give");
    screen.tap("Button_ensure_present");
    settle();
    // Cancelling uses up the question: the same reply arriving again neither asks once more nor
    // sends the transfer.
    screen.tap(data().currentPopLayer()->find(ModeLayer::kTagCancel));
    repeatTargetReply();
    EXPECT_EQ(popUpText(), std::nullopt);
    EXPECT_THAT(asked(kTransfer), IsEmpty());

    tapAndRead("Button_ensure_present", "你确定要向“清风”赠送游戏币700");
    read("赠送成功");
    // 500,000 less the 700 given; giving takes no fee here.
    EXPECT_EQ(screen.textOf("Text_insure_score"), "499,300");

    screen.tap("CheckBox_nick");
    std::string tooWide;
    // Seventeen emoji are 34 UTF-16 units, as each needs two.
    for (int i = 0; i < 17; ++i)
        tooWide += "😀";
    screen.fill("TextField_user", tooWide);
    tapAndRead("Button_ensure_present", "输入昵称过长，请重新输入");
    screen.fill("TextField_user", "清风");
    tapAndRead("Button_ensure_present", "赠送成功");
    // Both lookups came from giving by number, one cancelled and one confirmed. Giving by nickname
    // sent its transfer without a lookup.
    EXPECT_THAT(asked(kFindTarget), SizeIs(2));
    EXPECT_THAT(asked(kTransfer), SizeIs(2));

    screen.tap("CheckBox_access");
    EXPECT_EQ(screen.textOf("Text_insure_score"), "498,600");
    // One query served the whole test; the balances after the transfers came without asking again.
    EXPECT_THAT(asked(kQuery), SizeIs(1));
}

TEST_P(BankPanelTest, FiveSuitTabs)
{
    takeRoute(GetParam());
    show<wxhh_game::BankLayer>();
    screen.tap("CheckBox_record");
    ASSERT_TRUE(screen.waitForText("暂无银行记录"));
    screen.tap("CheckBox_access");
    EXPECT_THAT(asked(kQuery), SizeIs(2));
    fillMove("300", "mistaken");
    shoot("five_suit_bank");
    tapAndRead("Button_take", "银行密码不正确");
    // A wrong password is cleared from its field, so it has to be typed again before another
    // attempt.
    EXPECT_EQ(screen.find<EditBox>("TextField_pass")->text(), "");

    screen.tap("CheckBox_present");
    screen.fill("TextField_user", std::string(32, '6'));
    tapAndRead("Button_ensure_present", "输入ID过长，请重新输入");

    // Neither a failed lookup nor a name that the transfer's field would cut leaves gold waiting to go.
    standin::Account& target = *servers.accounts().byNick("清风");
    screen.fill("TextField_user", "999999");
    fillMove("100", kBankPassword);
    tapAndRead("Button_ensure_present", "找不到该玩家");
    repeatTargetReply();
    // Renames the player on the server for this one lookup; the old name is put back below before
    // the reply is repeated.
    target.nick = std::string(33, 'q');
    screen.fill("TextField_user", "600002");
    fillMove("100", kBankPassword);
    screen.tap("Button_ensure_present");
    settle();
    target.nick = "清风";
    repeatTargetReply();
    EXPECT_EQ(popUpText(), std::nullopt);
    EXPECT_THAT(asked(kTransfer), IsEmpty());

    // The bank still holds 500,000, because the take with the wrong password failed. The typed
    // 600,000 is cut to that, which is the sum the question names.
    screen.fill("TextField_user", "600002");
    fillMove("600000", kBankPassword);
    shoot("five_suit_give");
    screen.tap("Button_ensure_present");
    if (!inRoom())
        read("你确定要向清风赠送游戏币500000");
    read("赠送成功");
    // The transfer has gone out, so a repeated reply must not send a second one.
    repeatTargetReply();
    EXPECT_THAT(asked(kTransfer), SizeIs(1));
    EXPECT_EQ(screen.textOf("Text_insure_score"), "银行存款:0");

    // Both amounts exceed 32 bits and must appear in full, with separators.
    account().statement.push_back({"取款", 5'000'000'000, 3'000'000'000});
    screen.tap("CheckBox_record");
    ASSERT_TRUE(screen.waitForText("500,000"));
    EXPECT_THAT(screen.textOf("ListView_record"), testing::HasSubstr("取款 5,000,000,000 3,000,000,000"));
    EXPECT_FALSE(screen.isShown("LayerPresent"));
    shoot("five_suit_records");

    // A body that is no statement reads as one without lines; a failed request shows nothing.
    for (const auto& [reply, tells] : {std::pair(standin::WebReply{.body = "<html>busy</html>"}, true),
                                       {standin::WebReply{.body = R"({"data": {}})"}, true},
                                       {standin::WebReply{.body = "busy", .status = 503}, false}}) {
        // The handler keeps its own copy of the reply, since the servers call it later. Changing
        // tabs afterwards makes the panel fetch the records anew, and the old lines must vanish in
        // all three cases.
        servers.onWeb("/WS/MobileInterface.ashx", [reply](const standin::WebRequest&) { return reply; });
        screen.tap("CheckBox_access");
        screen.tap("CheckBox_record");
        settle();
        EXPECT_EQ(screen.showsText("暂无银行记录"), tells) << reply.body;
        EXPECT_FALSE(screen.showsText("500,000"));
    }
}

TEST_P(BankPanelTest, FiveSuitOpensTheAccountInAGame)
{
    account().bankEnabled = false;
    takeRoute(GetParam());
    // During a game the room's panel offers neither giving nor saving, while the other route keeps
    // both.
    data().inGame = true;
    show<wxhh_game::BankLayer>();
    shoot("five_suit_open");
    openAccount();
    EXPECT_EQ(screen.isShown("CheckBox_present"), !inRoom());
    EXPECT_EQ(screen.isShown("Button_save"), !inRoom());
    EXPECT_EQ(screen.textOf("Text_tip"), "温馨提示：取出游戏币将扣除10‰手续费");
}

TEST_P(BankPanelTest, WheelsTakeGoldOut)
{
    takeRoute(GetParam());
    const auto take = [this] {
        EXPECT_TRUE(screen.showsText("扣除10‰"));
        screen.fill("goldInput", "100");
        screen.fill("pwdInput", kBankPassword);
        tapAndRead("takeOutBtn", "取款成功");
    };
    show<hcjlb_game::GameBankLayer>();
    take();
    // The fee on 100 is 1, so 99 arrives on top of 1,000,000. A slash takes the place of the comma
    // in these number texts.
    EXPECT_EQ(screen.textOf("scoreNum"), "1/000/099");
    shoot("wheel_bank");
    screen.tap("exitBtn");

    show<jsys_game::GameBankLayer>();
    take();
    // Both panels took 100 from the same account: 500,000 - 200 = 499,800.
    EXPECT_EQ(screen.textOf("ingotNum"), "499/800");
    if (!inRoom())
        return;
    const UserPtr own = data().getUserData(data().userId);
    // Two takes have brought the gold to 1,000,198; this lowers the player's own count to
    // 1,000,000. The reply's 1,000,298 is 100 above the earlier figure, so the count must rise by
    // 100 to 1,000,100 and not jump to the reply's value.
    own->gold -= 198;
    answer(kSuccess, Bytes(17).i64(1, 1'000'298).i64(9, 1'234'567'890'123).appendText("取款成功"));
    EXPECT_EQ(own->gold, 1'000'100);
    // A number too long for its place is cut and ends in two dots.
    EXPECT_EQ(screen.textOf("ingotNum"), "1/234/567/890/..");
}

// Repeats each test above for the routes in kRoutes, with routeName supplying the name of each
// variant.
INSTANTIATE_TEST_SUITE_P(Routes, BankPanelTest, kRoutes, routeName);

} // namespace
} // namespace panel_test
