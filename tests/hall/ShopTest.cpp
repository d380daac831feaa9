#include "hall/shop/Shop.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/ui/ListView.h"
#include "hall/Plazz.h"
#include "hall/shop/AwardShop.h"
#include "host/Replies.h"
#include "tests/hall/HallJourney.h"
#include "tests/support/Look.h"

namespace hall_test {
namespace {

using hall::PayType;
using Calls = support::FakeHost::Calls;

constexpr char kInterface[] = "/WS/MobileInterface.ashx";

class ShopTest : public HallJourney {
protected:
    void SetUp() override
    {
        moreSettings = R"("uk_uid": "123456", "uk_token": "654321", "uk2_merchant": "12345", "uk2_key": "k",
                          "uk2_pay_code": "11112222", "pay_order_host": "http://)" +
                       servers.webHost() + "\"";
        host.account = "a&b=c d";
        ASSERT_TRUE(logIn());
    }

    void hostAnswers(engine::Slot<bool> host::Replies::*result, bool paid)
    {
        host::post(result, paid);
        settle();
    }

    /// Runs an order of 30.5 at the rate 100 through the driver.
    void order(PayType type)
    {
        driver.setPayType(type);
        driver.setRate(100);
        driver.setProductName("3050游戏豆");
        driver.requestOrderID(30.5f);
        settle();
    }

    std::string web(const std::string& path) const { return "http://" + servers.webHost() + path; }

    hall::JFTPay driver;
};

TEST_F(ShopTest, AFailedAndAPaidOrder)
{
    open("shop_btn");
    shoot("shop");
    EXPECT_TRUE(screen.isShown("more_after")) << "the third row is cut with no sign that the list scrolls";
    EXPECT_THAT(asked(320), SizeIs(1));
    EXPECT_EQ(servers.connection(Line::Login), nullptr);
    EXPECT_EQ(screen.textOf("product_30"), "30 30000");

    host.on("appShopPay", [] { host::post(&host::Replies::JFTPayResult, false); });
    screen.tap("product_10");
    confirm("充值失败！");
    EXPECT_EQ(data().gold, kGold);

    host.on("appShopPay", [] {});
    screen.tap("product_30");
    EXPECT_EQ(fetched(kInterface, "creatpayorderidbyuserid").back().field("userid"), "1001");
    EXPECT_THAT(host.calls("appShopPay").back(), ElementsAre("ORDER30", "1001", "30"));
    hostAnswers(&host::Replies::weixinResult, false);
    confirm("充值失败!!");

    // The exchange rate came last, the shop has closed, and the host says it twice.
    open("Button_return");
    hostAnswers(&host::Replies::zhifubaoResult, true);
    confirm("充值成功！");
    hostAnswers(&host::Replies::JFTPayResult, true);
    EXPECT_EQ(screen.textOf("user_score"), "1,030,000");
    EXPECT_EQ(data().bean, 30'020);
}

TEST_F(ShopTest, AnUnansweredExchangeQueryGivesUpAfterHalfAMinute)
{
    servers.ignore(Line::Login, 3, 320);
    open("shop_btn");
    EXPECT_EQ(popUpText(), "正在加载,请稍后...");
    screen.advance(29);
    EXPECT_EQ(popUpText(), "正在加载,请稍后...");
    screen.advance(1.1);
    confirm("服务器连接超时，请稍后重试");
    EXPECT_THAT(asked(320), SizeIs(1));

    host.on("appShopPay", [] {});
    screen.tap("product_30");
    EXPECT_THAT(host.calls("appShopPay"), SizeIs(1));
    open("Button_return");
    EXPECT_EQ(screen.top<hall::Shop>(), nullptr);
}

TEST_F(ShopTest, AnUnwillingWebServiceSellsNothing)
{
    for (const auto& [body, status] : {std::pair(R"({"data": {"valid": tr)", 200),
                                       {R"({"data": {"valid": false}})", 200},
                                       {R"({"data": {"valid": true, "Rate": 5}})", 500},
                                       {R"({"code": 555, "data": {"valid": true, "Rate": 5}})", 200}}) {
        serve(kInterface, body, status);
        open("shop_btn");
        EXPECT_TRUE(screen.showsText("暂无商品")) << body;
        EXPECT_EQ(popUpText(), std::nullopt);
        if (!screen.isShown("web_view"))
            open("Button_return");
    }
    screen.tap("Close");

    serve(kInterface, R"({"data": {"valid": true, "State": 0}})");
    serve("/AppPay/ProductList.aspx", R"([{"ProductID": "b", "Price": 18, "Description": "900个游戏币"},
                                          {"ProductID": "a", "Price": 6, "Description": "250个游戏币"}])");
    screen.top<hall::Shop>()->requestPayOption();
    ASSERT_TRUE(screen.waitFor("product_6"));
    EXPECT_EQ(screen.textOf("products"), "6 250 18 900");
    serve(kInterface, R"({"msg": "暂停充值", "data": {"valid": false}})");
    screen.tap("product_6");
    confirm("暂停充值");
    EXPECT_THAT(host.calls("appShopPay"), IsEmpty());
}

TEST_F(ShopTest, EachChannelGetsItsOrder)
{
    struct Case {
        PayType type;
        const char* channel;
        const char* method;
        std::vector<std::string> arguments;
    };
    const std::string page = "/PayClass/Mobile/MobilePay.aspx?OrderID=ORDER30.50&Price=30.50&OS=android&Version=1.0";
    for (const Case& each :
         std::vector<Case>{{PayType::JftAlipay, "jft", "getPayType", {"ORDER30.50", "30.50", "ZFB"}},
                           {PayType::JftWeChat, "jft", "getPayType", {"ORDER30.50", "30.50", "WX"}},
                           {PayType::WeChat, "", "weixinpay", {"30.5", "PREPAY"}},
                           {PayType::Alipay, "alipay", "zhifubaopay", {"30.5", "ORDER30", "3050游戏豆"}},
                           {PayType::HfbWeChat, "hfb", "HFBWXPay", {"ORDER30.50", "30.5", "100"}},
                           {PayType::HfbAlipay, "hfb", "HFBZFBPay", {"ORDER30.50", "30.5", "100"}},
                           {PayType::H5Second, "H5", "ukPay", {web(page + "&type=zfb"), "ORDER30.50"}}}) {
        host.on(each.method, [] {});
        order(each.type);
        const auto request = servers.webRequests().back();
        EXPECT_EQ(request.field("accounts"), host.account);
        EXPECT_EQ(request.field("paytype"), each.channel);
        ASSERT_THAT(host.calls(each.method), testing::Not(IsEmpty())) << each.method;
        EXPECT_EQ(host.calls(each.method).back(), each.arguments);
    }
    EXPECT_EQ(host.calls("zhifubaoConfig").at(0).at(2), web("/Pay/Alipay/AlipayAPPNotify.aspx"));
}

TEST_F(ShopTest, GatewayRequestsAreSignedAndEscaped)
{
    const std::string id = "7\"&x=1";
    serve(kInterface, R"({"data": {"valid": true, "OrderID": "7\"&x=1"}})");
    host.on("ukPay", [] {});
    serve("/pay", R"({"url": "file:///etc/passwd"})");
    order(PayType::Uk);
    serve("/pay", R"({"url": "https://pay.example/7"})");
    order(PayType::UkSecond);
    EXPECT_EQ(host.calls("ukPay"), Calls({{"https://pay.example/7", id}}));
    const std::string body = fetched("/pay").back().body;
    EXPECT_THAT(body, testing::StartsWith("{ \t\"uid\":\"123456\",\t\"price\":3000,\t"));
    const auto json = engine::Json::parse(body);
    EXPECT_EQ(json["orderid"].asString(), id);
    EXPECT_EQ(json["key"].asString(), md5_passwd("30501" + web("/Pay/UK/UKNotify.aspx") + id + "test3000654321123456"));

    order(PayType::Uk2);
    const auto form = fetched("/pay_apply").at(0);
    EXPECT_EQ(form.field("prdId"), id);
    EXPECT_EQ(form.field("signStr"), MD5Encrypt("asynNotifyUrl=" + web("/Pay/UK2/UK2Notify.aspx") +
                                                "&merId=12345&orderAmount=30.50&orderTime=" + form.field("orderTime") +
                                                "&payCode=11112222&prdId=" + id + "&prdName=3050&prdOrNo=" + id +
                                                "&synNotifyUrl=" + web("/Pay/UK2/UK2Return.aspx") + "&key=k"));

    serve("/Pay/QueryPayOrder.aspx", "success\n");
    EXPECT_FALSE(hall::Shop::IsSuccess(id));
    serve("/Pay/QueryPayOrder.aspx", "success");
    EXPECT_TRUE(hall::Shop::IsSuccess(id));
    EXPECT_EQ(fetched("/Pay/QueryPayOrder.aspx").back().field("orderid"), id);
}

TEST_F(ShopTest, AChannelOrderStartsOnlyAnInstalledApp)
{
    host.on("getPayType", [] { host::post(&host::Replies::getPayTypeSuccess); });
    host.on("payForType", [] {});
    open("shop_btn");
    data().shopPrice = 20;
    screen.top<hall::Shop>()->orderRequest(PayType::JftWeChat);
    confirm("未检测到微信");
    EXPECT_THAT(host.calls("payForType"), IsEmpty());

    host.payAppsInstalled = true;
    order(PayType::None);
    driver.getPayTypeListSuccess({4, 3});
    shoot("pay_types");
    EXPECT_EQ(screen.textOf("Text_price_1"), "30.50元");
    screen.tap(screen.find<engine::ui::ListView>("ListView")->item(1)->find("pay_button"));
    EXPECT_EQ(popUpText(), "正在进入支付宝");
    EXPECT_EQ(host.calls("payForType"), Calls({{"4"}}));
    driver.jftPaySuccess();
    confirm("充值成功！");
    EXPECT_EQ(data().gold, kGold + 20'000);
}

TEST_F(ShopTest, RealGoods)
{
    serve("/good.png", engine::files().read("bank_res/gift.png").value());
    serve("/bad.png", "<!DOCTYPE html>");
    const auto award = [](int id, const std::string& picture) {
        return R"({"AwardName": "礼品盒", "Price": 88.5, "AwardID": )" + std::to_string(id) + R"(, "SmallImage": ")" +
               picture + "\"}";
    };
    serve("/awards", R"({"data": {"List": [)" + award(1, web("/good.png")) + "," + award(2, web("/bad.png")) + "," +
                         award(3, "file://" + engine::files().resolve("bank_res/gift.png")) + "]}}");
    auto& shop = *hall::openPage(*screen.top<hall::Plazz>(), &hall::AwardShop::popAwards);
    for (int visit = 0; visit < 2; ++visit) {
        shop.requestAwards(web("/awards"));
        shoot("awards");
        EXPECT_TRUE(screen.isShown("award_1/cell_image"));
        EXPECT_FALSE(screen.isShown("award_2/cell_image") || screen.isShown("award_3/cell_image"));
    }
    EXPECT_THAT(fetched("/good.png"), SizeIs(1));
    EXPECT_FALSE(engine::files().exists("texture_2.txt"));

    screen.tap("award_1");
    const auto submit = [this](const char* message) {
        screen.tap("order_send");
        confirm(message);
    };
    submit("请输入收货人姓名");
    screen.fill("receiver", "张&三");
    submit("请输入收货人电话号码");
    screen.fill("phone", "+86 1");
    open("city");
    EXPECT_EQ(screen.find<engine::ui::ListView>("areas")->itemCount(), 0u);
    screen.tap(engine::Vec2(100, 600));
    for (const auto& [button, index] : {std::pair("province", 1), {"city", 0}, {"district", 1}}) {
        submit("请输入收货地址");
        open(button);
        lookAt("area_picker");
        screen.tap(screen.find<engine::ui::ListView>("areas")->item(index)->find("area"));
    }
    submit("请输入收货人详细地址");
    screen.fill("address", "1号&area=9");
    shoot("award_order");
    serve("/WS/shop.ashx", "<html>");
    submit("返回信息错误！");
    serve("/WS/shop.ashx", R"({"data": {"valid": true}})");
    submit("您的兑换申请已经提交,客户会尽快受理您的申请");
    using testing::Pair;
    EXPECT_THAT(fetched("/WS/shop.ashx", "mobilebuyaward").back().fields,
                testing::IsSupersetOf({Pair("awardID", "1"), Pair("name", "张&三"), Pair("phone", "+86 1"),
                                       Pair("province", "1"), Pair("area", "1"), Pair("address", "1号&area=9")}));
}

} // namespace
} // namespace hall_test
