#include "PublicSrc/Bank.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "PublicSrc/BankRecords.h"
#include "PublicSrc/Exchange.h"
#include "betting/brnn/Parts.h"
#include "core/TimeText.h"
#include "engine/ui/EditBox.h"
#include "tests/hall/HallJourney.h"

namespace hall_test {
namespace {

constexpr char kPassword[] = "vault-key";
const std::string kDigest = MD5Encrypt(kPassword);

class BankTest : public HallJourney {
protected:
    void SetUp() override
    {
        account().bankEnabled = true;
        account().bankPassword = kDigest;
        servers.accounts().addRobot();
    }

    void openBank()
    {
        ASSERT_TRUE(logIn());
        open("bank_btn");
    }

    void move(const char* button, const std::string& amount, const std::string& password = {})
    {
        screen.fill("amount", amount);
        screen.fill("password", password);
        screen.tap(button);
    }

    void applyFor(const std::string& password, const std::string& repeated)
    {
        screen.fill("password", password);
        screen.fill("repeated", repeated);
        screen.tap("bank_apply_btn");
    }
    void applyFor(const std::string& password) { applyFor(password, password); }

    std::pair<std::string, std::string> balances() { return {screen.textOf("user_gold"), screen.textOf("bank_gold")}; }
};

TEST_F(BankTest, OpenDepositWithdrawAndReadTheStatement)
{
    account().bankEnabled = false;
    openBank();
    EXPECT_THAT(asked(165), ElementsAre(signedRequest(70)));
    screen.tap("bank_record_btn");
    ASSERT_TRUE(screen.waitForText("无操作记录"));
    screen.tap("bank_saveTake_btn");
    shoot("bank_open");
    applyFor(kPassword);
    EXPECT_THAT(asked(160), ElementsAre(signedRequest(202).text(70, 33, kDigest).text(136, 33, kMachine)));
    EXPECT_NE(servers.connection(Line::Login), nullptr);

    move("Button_save", "1000");
    confirm("存款成功");
    EXPECT_THAT(asked(161), ElementsAre(Bytes(78).u32(0, kUserId).i64(4, 1000).text(12, 33, kMachine)));
    EXPECT_EQ(servers.connection(Line::Login), nullptr);
    move("Button_take", "300", "wrong");
    confirm("银行密码不正确");
    move("Button_take", "300", kPassword);
    confirm("取款成功");
    EXPECT_EQ(asked(162).back(), Bytes(144).u32(0, kUserId).i64(4, 300).text(12, 33, kDigest).text(78, 33, kMachine));
    EXPECT_THAT(balances(), testing::Pair("999,297", "500,700"));
    shoot("bank_save_take");

    screen.tap("bank_record_btn");
    shoot("bank_records");
    const std::string statement = screen.textOf("records");
    EXPECT_THAT(statement, testing::MatchesRegex(".* 取款 300 3 .* 存款 1000 0"));
    EXPECT_FALSE(screen.showsText("无操作记录"));
    const auto request = fetched("/WS/MobileInterface.ashx", "GetBankRecord").back();
    EXPECT_EQ(request.field("signature"), MD5Encrypt("1001SESSIONKEY1001" + request.field("time") + "LocalHallShare"));

    // A reply that is no statement leaves the one shown.
    for (const char* body : {R"({"data": {"list": [)", R"({"data": {"lists": []}})", "[]"}) {
        serve("/WS/MobileInterface.ashx", body);
        screen.tap("bank_saveTake_btn");
        screen.tap("bank_record_btn");
        settle();
        EXPECT_EQ(popUpText(), std::nullopt) << body;
        EXPECT_EQ(screen.textOf("records"), statement) << body;
        EXPECT_FALSE(screen.showsText("无操作记录")) << body;
    }

    open("back_btn");
    EXPECT_EQ(screen.textOf("user_score"), "999,297");
}

TEST_F(BankTest, TheFirstPasswordTakesTheTablesRule)
{
    account().bankEnabled = false;
    openBank();
    // Opened behind the client's back, the stand-in refuses each opening that reaches it, and the panel stays.
    account().bankEnabled = true;
    const std::string six = "abc123";
    const std::string longest(32, 'k');
    const struct {
        std::string password, repeated, said;
        /// What reaches the server; nothing when the panel refuses.
        std::optional<std::string> sent;
    } rows[] = {
        {"a", "a", "密码长度小于6位，请重新输入", {}},
        {"abcde", "abcde", "密码长度小于6位，请重新输入", {}},
        {"", six, "密码不能为空，请重新输入", {}},
        {six, "", "确认密码不能为空，请重新输入", {}},
        {"abc 12", "abc 12", "密码中不能有空格，请重新输入", {}},
        {six, "abc 12", "确认密码中不能有空格，请重新输入", {}},
        {six, "abc124", "两次输入的密码不一致", {}},
        {six, six, "银行已经开通", six},
        {longest, longest, "银行已经开通", longest},
        // The box takes no 33rd character.
        {longest + "k", longest + "k", "银行已经开通", longest},
    };
    for (const auto& [password, repeated, said, sent] : rows) {
        const size_t before = asked(160).size();
        applyFor(password, repeated);
        confirm(said);
        const auto requests = asked(160);
        ASSERT_EQ(requests.size(), before + sent.has_value()) << password << " / " << repeated;
        if (sent) {
            EXPECT_EQ(requests.back(), signedRequest(202).text(70, 33, MD5Encrypt(*sent)).text(136, 33, kMachine));
        }
    }
    // A box of a layout without the limit holds more, and the rule still stops it.
    for (const char* box : {"password", "repeated"})
        screen.find<engine::ui::EditBox>(box)->setText(longest + "k");
    screen.tap("bank_apply_btn");
    confirm("密码长度超过32位，请重新输入");
    EXPECT_THAT(asked(160), SizeIs(3));
    EXPECT_FALSE(data().bankEnabled);
}

TEST_F(BankTest, ABankOpenedInTheHallWithSixCharactersPaysOutAtATable)
{
    account().bankEnabled = false;
    openBank();
    applyFor("a");
    confirm("密码长度小于6位，请重新输入");
    EXPECT_THAT(asked(160), IsEmpty());
    const std::string password = "abc123";
    applyFor(password);
    settle();
    EXPECT_TRUE(data().bankEnabled);
    EXPECT_TRUE(screen.isShown("Button_take"));
    open("back_btn");

    constexpr int kHundredBull = 104;
    sitDown(kHundredBull);
    screen.tap(int(brnn_game::kTagBankButton));
    screen.advance(0.3);
    screen.fill("TextField_score", "1000");
    screen.fill("TextField_pass", password);
    screen.tap("Button_take");
    confirm("取款成功");
    EXPECT_THAT(sent(Line::Room, 5, 4), ElementsAre(Bytes(75).u8(0, 4).i64(1, 1000).text(9, 33, MD5Encrypt(password))));
    EXPECT_EQ(account().bankGold, kBankGold - 1000);
    EXPECT_EQ(data().bankGold, kBankGold - 1000);
}

TEST_F(BankTest, TransfersByNickNameAtOnceAndByIdAfterAQuestion)
{
    openBank();
    screen.tap("bank_present_btn");
    screen.tap("Button_present");
    confirm("请输入玩家昵称");
    screen.fill("target", "清风");
    move("Button_present", "");
    confirm("请输入赠送金币数目");
    move("Button_present", "700");
    confirm("请输入银行密码");
    move("Button_present", "700", kPassword);
    confirm("赠送成功");
    shoot("bank_transfer");

    screen.tap("Button_id");
    screen.fill("target", "");
    screen.tap("Button_present");
    confirm("请输入玩家id");
    screen.fill("target", "600002");
    screen.tap("Button_present");
    EXPECT_THAT(asked(168), ElementsAre(Bytes(65).text(1, 32, "600002")));
    EXPECT_THAT(asked(163), SizeIs(1));
    confirm("你确定要向清风赠送游戏币700");
    confirm("赠送成功");

    Bytes transfer = Bytes(272).u32(0, kUserId).i64(4, 700).text(12, 33, kDigest);
    transfer.text(78, 32, "清风").text(142, 33, kMachine);
    EXPECT_THAT(asked(163), ElementsAre(transfer, transfer));
    EXPECT_EQ(screen.textOf("bank_gold"), "498,600");
}

TEST_F(BankTest, BadAmountsAreRefusedAndLargeOnesLimited)
{
    openBank();
    auto& box = *screen.find<engine::ui::EditBox>("amount");
    for (const char* text : {"", "-5", "12x", "9223372036854775808"}) {
        box.setText(text);
        screen.tap("Button_save");
        confirm("存款不能为0");
        screen.tap("Button_take");
        confirm("取款不能为0");
    }
    move("Button_take", "5");
    confirm("请输入密码");
    EXPECT_THAT(asked(161), IsEmpty());
    EXPECT_THAT(asked(162), IsEmpty());
    move("Button_save", "0");
    confirm("携带的金币不足");

    screen.fill("amount", std::string(25, '9'));
    screen.advance(0.4);
    EXPECT_EQ(box.text(), "1000000");
    screen.tap("bank_present_btn");
    screen.fill("amount", "999999");
    screen.advance(0.4);
    EXPECT_EQ(screen.textOf("amount"), "500000");
}

TEST_F(BankTest, ShortRepliesAndADeadWebServiceChangeNothing)
{
    servers.ignore(Line::Login, 3, 165);
    openBank();
    for (const auto& [sub, size] : {std::pair(164, 32), {164, 34}, {166, 19}, {167, 3}, {169, 3}, {169, 8}, {170, 0}}) {
        answer(sub, Bytes::of(std::vector<uint8_t>(size, 1)));
        EXPECT_EQ(popUpText(), std::nullopt) << sub;
        EXPECT_EQ(std::pair(data().gold, data().bankGold), std::pair(kGold, kBankGold)) << sub;
    }
    answer(164, Bytes(33).i64(9, 5).i64(17, 6));
    EXPECT_THAT(balances(), testing::Pair("5", "6"));
    EXPECT_FALSE(screen.isShown("bank_present_btn"));

    serve("/WS/MobileInterface.ashx", "down", 503);
    open("bank_record_btn");
    EXPECT_EQ(popUpText(), std::nullopt);
    EXPECT_FALSE(screen.showsText("无操作记录"));
}

TEST_F(BankTest, TheScreenWorksInARoomAndWaitsOnlyForWhatItSent)
{
    ASSERT_TRUE(logIn());
    takeRoomRoute();
    open("bank_btn");
    EXPECT_THAT(sent(Line::Room, 5, 2), ElementsAre(Bytes(67).u8(0, 2).text(1, 33, digest())));
    move("Button_save", "1000");
    confirm("存款成功");
    EXPECT_THAT(sent(Line::Room, 5, 3), ElementsAre(Bytes(9).u8(0, 3).i64(1, 1000)));
    move("Button_take", "100", "wrong");
    confirm("银行密码不正确");
    EXPECT_THAT(sent(Line::Room, 5, 4), ElementsAre(Bytes(75).u8(0, 4).i64(1, 100).text(9, 33, MD5Encrypt("wrong"))));
    EXPECT_THAT(balances(), testing::Pair("999,000", "501,000"));

    NetworkMgr::getInstance().Disconnect(Data_Room);
    screen.tap("Button_save");
    EXPECT_EQ(popUpText(), std::nullopt);
}

TEST_F(BankTest, AnInGamePanelsHabits)
{
    account().bankEnabled = false;
    ASSERT_TRUE(logIn());
    hall::Bank bank({.confirmsInRoom = false});
    takeRoomRoute();
    bank.sendInsureEnable(kPassword);
    bank.sendInsureInfo();
    bank.sendTransferScore(50, kPassword, false, "600002");
    confirm("赠送成功");
    EXPECT_TRUE(data().bankEnabled);
    EXPECT_EQ(bank.info().takeFeePerMille, 10);
    EXPECT_THAT(sent(Line::Room, 5, 1),
                ElementsAre(signedRequest(203, 1).text(71, 33, kDigest).text(137, 33, kMachine)));
    EXPECT_THAT(sent(Line::Room, 5, 6), ElementsAre(Bytes(66).text(2, 32, "600002")));
    EXPECT_THAT(sent(Line::Room, 5, 5),
                ElementsAre(Bytes(203).u8(0, 5).i64(1, 50).text(9, 32, "清风").text(73, 33, kDigest)));
}

TEST_F(BankTest, ExchangeOnBothRoutes)
{
    ASSERT_TRUE(logIn());
    hall::Exchange exchange;
    exchange.sendExchangeBean(2.5);
    confirm("兑换成功");
    EXPECT_EQ(servers.connection(Line::Login), nullptr);
    EXPECT_THAT(asked(325), ElementsAre(Bytes(78).u32(0, kUserId).f64(4, 2.5).text(12, 33, kMachine)));
    EXPECT_EQ(screen.textOf("user_score"), "1,025,000");
    servers.ignore(Line::Login, 3, 320);
    exchange.sendExchangeParameter();
    answer(326, Bytes(24).u8(0, 1));
    answer(326, Bytes(25).appendText("不行"));
    confirm("不行");

    takeRoomRoute();
    exchange.sendExchangeParameter();
    exchange.sendExchangeIngot(10);
    confirm("兑换成功");
    EXPECT_THAT(sent(Line::Room, 7, 404), ElementsAre(Bytes(78).u32(0, kUserId).i64(4, 10).text(12, 33, kMachine)));
    EXPECT_EQ(exchange.rates().goldPerBean, 10'000u);
    EXPECT_EQ(std::tuple(data().gold, data().ingot, data().bean), std::tuple(1'035'000, 40, 17.5));
}

TEST(BankRecords, HoldLargeAmountsAndSurviveBadOnes)
{
    const auto records = hall::parseBankRecords(R"json({"data": {"list": [
        {"CollectDate": "/Date(1700000000999)/", "TradeTypeDescription": "存款", "SwapScore": 5000000000, "Revenue": -3},
        {"CollectDate": "yesterday", "SwapScore": []}]}})json");
    ASSERT_TRUE(records);
    ASSERT_THAT(*records, SizeIs(2));
    EXPECT_THAT((*records)[0], testing::FieldsAre(getTimeStr(1'700'000'000), "存款", 5'000'000'000, -3));
    EXPECT_THAT((*records)[1], testing::FieldsAre("", "", 0, 0));
    EXPECT_THAT(hall::parseBankRecords(R"({"data": {"list": []}})"), testing::Optional(IsEmpty()));
    for (const char* body : {R"({"data": {"list": [)", "", R"({"data": {"list": {}}})", R"({"list": []})"})
        EXPECT_EQ(hall::parseBankRecords(body), std::nullopt) << body;
}

} // namespace
} // namespace hall_test
