#include "hall/Reward.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "engine/Caches.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "hall/GoldEffects.h"
#include "hall/Screens.h"

namespace hall {

using namespace engine;

namespace {

enum class Sub : uint16_t {
    QuerySignIn = 220,
    SignInState = 221,
    SignIn = 222,
    SignInResult = 223,
    QueryAllowance = 260,
    TakeAllowance = 261,
    AllowanceState = 262,
    AllowanceResult = 263,
};

constexpr char kName[] = "reward";
constexpr int kDays = 7;
constexpr int kRainCoins = 30;
constexpr int kCoinFrames = 17;
constexpr float kRainInterval = 0.03f;
constexpr Vec2 kRainStart{32, 680};
constexpr float kTipDelay = 1.5f;
constexpr float kTipSeconds = 3;

constexpr Choice kSignInTab{"changebtn_reward", "reward_res/tab_sign_on.png", "reward_res/tab_sign.png"};
constexpr Choice kAllowanceTab{"changeBtn_takeBaseen", "reward_res/tab_allowance_on.png",
                               "reward_res/tab_allowance.png"};

/// Balances from the wire may be of any size, and their sums are only compared or shown.
int64_t wrappingSum(int64_t left, int64_t right)
{
    return static_cast<int64_t>(static_cast<uint64_t>(left) + static_cast<uint64_t>(right));
}

int64_t wrappingDifference(int64_t left, int64_t right)
{
    return static_cast<int64_t>(static_cast<uint64_t>(left) - static_cast<uint64_t>(right));
}

} // namespace

Reward& Reward::open(Node& parent)
{
    parent.removeChildByName(kName);
    return popUp<Reward>(parent);
}

void Reward::openIfUnsigned(Node& parent)
{
    if (!parent.child(kName))
        open(parent).setVisible(false);
}

void Reward::init()
{
    setName(kName);
    Node& root = addHallLayout(*this, "reward_res/MainScene.csb");
    m_signIn = &ui::addLayout(root, "reward_res/Reward.csb");
    m_allowance = &ui::addLayout(root, "reward_res/Baseen.csb");
    ui::onClick(root, "Button_close", [this] { removeFromParent(); });
    ui::onClick(root, kSignInTab.button, [this] { showPanel(false); });
    ui::onClick(root, kAllowanceTab.button, [this] {
        if (!m_allowance->isVisible() && m_threshold == 0)
            m_service.send(Sub::QueryAllowance);
        showPanel(true);
    });
    ui::onClick(root, "reward_takeBtn", [this] { sendCheckinDone(); }).setActive(false);
    ui::onClick(root, "take_basebtn", [this] { sendEnsureTake(); }).setActive(false);
    showPanel(false);

    m_service.on(Sub::SignInState, std::bind_front(&Reward::checkininfo, this));
    m_service.on(Sub::SignInResult, std::bind_front(&Reward::checkinresult, this));
    m_service.on(Sub::AllowanceState, std::bind_front(&Reward::baseensureparamter, this));
    m_service.on(Sub::AllowanceResult, std::bind_front(&Reward::baseensureresult, this));
    sendCheckinQueryInfo();
}

void Reward::onExit()
{
    m_service.close();
}

void Reward::showPanel(bool allowance)
{
    m_signIn->setVisible(!allowance);
    m_allowance->setVisible(allowance);
    kSignInTab.show(*this, !allowance);
    kAllowanceTab.show(*this, allowance);
}

void Reward::sendCheckinQueryInfo()
{
    m_service.send(Sub::QuerySignIn, userRequest(70));
}

void Reward::sendCheckinDone()
{
    m_service.send(Sub::SignIn, deviceRequest());
}

void Reward::sendEnsureTake()
{
    m_service.send(Sub::TakeAllowance, deviceRequest());
}

void Reward::checkininfo(wire::Reader in)
{
    const uint16_t days = in.u16(0);
    const bool signedToday = in.flag(2);
    const auto rewards = in.array<int64_t, kDays>(3);
    if (!in.ok())
        return;
    m_service.close();
    if (!isVisible() && signedToday)
        return removeFromParent();
    setVisible(true);
    m_days = days;
    for (int day = 1; day <= kDays; ++day)
        ui::get<AtlasLabel>(*m_signIn, format("reward_%d", day)).setText(std::to_string(rewards[day - 1]));
    showDays(signedToday);
}

void Reward::checkinresult(wire::Reader in)
{
    const bool succeeded = in.flag(0);
    const int64_t gold = in.i64(1);
    if (!in.ok())
        return;
    if (!succeeded)
        return showMessage(kSystemTitle, in.tailText(9));
    m_service.close();
    ++m_days;
    showDays(true);
    celebrate(wrappingDifference(gold, std::exchange(HallDataMgr::getInstance().gold, gold)));
    announce(UserDataChange::Money);
}

void Reward::showDays(bool signedToday)
{
    ui::get<AtlasLabel>(*m_signIn, "days").setText(std::to_string(m_days));
    for (int day = 1; day <= kDays; ++day)
        ui::get(*m_signIn, format("day_%d/mark", day)).setVisible(day <= m_days);
    auto& button = ui::get<ui::Button>(*m_signIn, "reward_takeBtn");
    button.setActive(!signedToday);
    if (signedToday)
        button.setPictures("reward_res/sign_tomorrow.png", "reward_res/reward_signBtn_0.png");
}

void Reward::celebrate(int64_t reward)
{
    frames().addSheet("coin_res/coins.plist");
    const auto dropCoin = [this] {
        if (const auto coin = GoldDrop::create(format("jinbi_%d.png", engine::random().below(kCoinFrames))))
            addChild(coin).setBeginVec(kRainStart);
    };
    runAction(act::repeat(act::sequence(dropCoin, act::delay(kRainInterval)), kRainCoins));

    Node& tip = addHallLayout(*this, "reward_res/Tip.csb");
    ui::setText(tip, "tip_text", "恭喜您,获取" + std::to_string(reward) + "金币");
    tip.setVisible(false);
    tip.runAction(act::sequence(act::delay(kTipDelay), act::show(), act::delay(kTipSeconds), act::removeSelf()));
}

void Reward::baseensureparamter(wire::Reader in)
{
    const int64_t threshold = in.i64(0);
    const int64_t amount = in.i64(8);
    const uint8_t takesLeft = in.u8(16);
    if (!in.ok())
        return;
    m_service.close();
    m_threshold = threshold;
    const auto& data = HallDataMgr::getInstance();
    ui::get<ui::Button>(*m_allowance, "take_basebtn").setActive(wrappingSum(data.gold, data.bankGold) <= threshold);
    ui::setText(*m_allowance, "Text_less", std::to_string(threshold));
    ui::setText(*m_allowance, "Text_times", std::to_string(takesLeft));
    ui::setText(*m_allowance, "Text_9", std::to_string(amount));
}

void Reward::baseensureresult(wire::Reader in)
{
    const int64_t gold = in.i64(1);
    if (!in.ok())
        return;
    m_service.close();
    showMessage(kSystemTitle, in.tailText(9));
    HallDataMgr::getInstance().gold = gold;
    announce(UserDataChange::Money);
    if (m_threshold < gold)
        ui::get<ui::Button>(*m_allowance, "take_basebtn").setActive(false);
}

} // namespace hall
