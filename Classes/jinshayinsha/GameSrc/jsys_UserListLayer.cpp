/*
 * Runs the bet panel's round trip: a tap on an area or on the repeat button sends requests and
 * leaves the shown stakes alone, and onPlaceJetton and OnBetClear later change m_own and m_totals
 * and redraw. m_own feeds the own-bet labels, m_totals the area totals and the column heights, and
 * Visible(true) sets both back to zero. init has to run before the setters, because initAreas
 * fills the widget pointers that the display methods dereference.
 */
#include "jinshayinsha/GameSrc/jsys_UserListLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/HeaderRequest.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "jinshayinsha/GameSrc/AnimalArt.h"
#include "table/SeatNode.h"
#include "table/betting/wheel/TableState.h"

using namespace engine;
using table::wheel::isOwnChair;

namespace jsys_game {
namespace {

/// An area's widgets, as the layout spells them, and where its coins land.
struct AreaNames {
    const char* button;
    const char* column;
    const char* total;
    const char* own;
    const char* multiplier;
    // In this layer's coordinates, like kCoinY, and not in those of the board that the coins are
    // added to.
    float coinX;
};

// The index is the area number that SendBetData encodes and bet.area brings back, so moving a row
// would tie its button and labels to another bet. The rows do not run from left to right on the
// screen: area 4 takes its coins at 698, left of area 0 at 782.
constexpr std::array<AreaNames, kAreas> kAreaNames{{
    {"btShizi", "GoldShizi", "GlodShiziText", "ShiziScoreText", "ShiziMultiText", 782},
    {"btXiongmao", "GoldXiongMao", "GlodXiongMaoText", "XiongMaoScoreText", "XiongmaoMultiText", 868},
    {"btHouzi", "GoldHouzi", "GlodHouziText", "HouziScoreText", "HouziMultiText", 954},
    {"btTuzi", "GoldTuzi", "GlodTuziText", "TuziScoreText", "TuziMultiText", 1038},
    {"btLaoying", "GoldLaoying", "GlodLaoyingText", "LaoyingScoreText", "LaoyingMultiText", 698},
    {"btKongque", "GoldKongque", "GlodKongqueText", "KongqueScoreText", "KongqueMultiText", 612},
    {"btGezi", "GoldGezi", "GlodGeziText", "GeziScoreText", "GeziMultiText", 527},
    {"btYanzi", "GoldYanzi", "GlodYanziText", "YanziScoreText", "YanziMultiText", 442},
    {"btYinSha", "GoldYinsha", "GlodYinshaText", "YinshaScoreText", "YinShaMultiText", 273},
    {"btJinsha", "GoldJinsha", "GlodJinshaText", "JinshaScoreText", "JinshaMultiText", 187},
    {"btFeiqin", "GoldFeiqin", "GlodFeiqinText", "FeiqinScoreText", "FeiqinMultiText", 102},
    {"btZoushou", "GoldZoushou", "GlodYouShouText", "ZoushouScoreText", "ZoushouMultiText", 359},
}};

constexpr int64_t kSmallestStep = 100;
constexpr int64_t kLargestStep = 10'000'000;
// A column's y runs from 294 without bets to 294 + 116 = 410 for the area with the largest total.
constexpr int64_t kColumnFoot = 294;
constexpr int64_t kColumnHeight = 116;
constexpr float kFaceSize = 72;

constexpr Vec2 kOwnCoinStart{161, 569};
constexpr float kCoinY = 354;
constexpr float kCoinSeconds = 1.3F;
constexpr float kCoinScale = 0.28F;

} // namespace

void UserListLayer::init()
{
    // The layout comes first, since the lookups by name below need its widgets.
    ui::addLayout(*this, "GameRes/BetLayer.csb");
    ui::onClick(*this, "btExit", m_quit);
    ui::onClick(*this, "btChangScore", [this] { ChangeSore(); });
    ui::onClick(*this, "btCancel", [] { NetworkMgr::getInstance().sendData(Room_Game, Request::BetClear); });
    ui::onClick(*this, "btContinueBet", [this] { repeatLastBets(); });
    initAreas();
    // m_chipStep starts at 10, so this first call raises it to 100, the smallest step, and shows
    // it.
    ChangeSore();
    showOwnUser();
    SetPrizeScore(0);
    SetGetScore(0);
    setVisible(false);
}

void UserListLayer::initAreas()
{
    for (size_t area = 0; area < kAreas; ++area) {
        const AreaNames& names = kAreaNames[area];
        // The area is captured by value, while m_chipStep is read through this at each tap, so a
        // change of step applies without registering again.
        ui::onClick(*this, names.button, [this, area] { SendBetData(area, m_chipStep); });
        m_areas[area] = {&ui::get(*this, names.column), &ui::get<AtlasLabel>(*this, names.total),
                         &ui::get<AtlasLabel>(*this, names.own), &ui::get<AtlasLabel>(*this, names.multiplier)};
    }
}

void UserListLayer::showOwnUser()
{
    const UserData user = table::wheel::ownUser();
    SetSelfScore(user.gold);
    // The head node only lends its frame and scale to the layout's own sprite and is not added to
    // the panel.
    const auto head = table::makeHead(user, kFaceSize);
    auto& face = ui::get<Sprite>(*this, "ManFace");
    face.setFrame(head->frame());
    face.setScale(head->scaleX());
    SetDisplay("Level", HallDataMgr::getInstance().levelInfo.level);
}

void UserListLayer::Visible(bool shown)
{
    setVisible(shown);
    if (shown) {
        SetPlayerBet({});
        SetPlayerAllBet({});
    } else {
        // A game without own bets stores zeros here, and the repeat button then sends nothing.
        m_lastOwn = m_own;
    }
}

void UserListLayer::SetAnimalMutiple(const Multipliers& multipliers)
{
    for (size_t area = 0; area < kAreas; ++area)
        m_areas[area].multiplier->setText(multiplierText(multipliers[area]));
}

void UserListLayer::SetSelfScore(int64_t money)
{
    m_money = table::betting::bounded(money);
    SetDisplay("SelfMoney", m_money);
}

// A loss is shown as 0 but still taken from the money: a result of -300 displays 0 and passes
// m_money - 300 to SetSelfScore.
void UserListLayer::SetGetScore(int64_t result)
{
    SetDisplay("GetScoreText", std::max<int64_t>(result, 0));
    SetSelfScore(m_money + result);
}

void UserListLayer::SetPrizeScore(int64_t amount)
{
    SetDisplay("PrizeMoneyText", amount);
}

void UserListLayer::SetPlayerBet(const Stakes& own)
{
    m_own = own;
    DisplayBet();
}

void UserListLayer::SetPlayerAllBet(const Stakes& totals)
{
    m_totals = totals;
    DisplayAllBet();
}

void UserListLayer::SetAlarmClock(const std::string& text)
{
    ui::get<AtlasLabel>(*this, "AlarmClock").setText(text);
}

Sprite& UserListLayer::getHistory(size_t index)
{
    return ui::get<Sprite>(*this, "History" + std::to_string(index));
}

void UserListLayer::ChangeSore()
{
    // Steps grow tenfold and then wrap: 1,000 becomes 10,000, and 10,000,000 goes back to 100.
    m_chipStep = m_chipStep < kLargestStep ? m_chipStep * 10 : kSmallestStep;
    SetDisplay("CurrentBetsText", m_chipStep);
}

void UserListLayer::repeatLastBets() const
{
    for (size_t area = 0; area < kAreas; ++area) {
        if (m_lastOwn[area] > 0)
            SendBetData(area, m_lastOwn[area]);
    }
}

void UserListLayer::SendBetData(size_t area, int64_t amount) const
{
    if (m_money >= amount)
        NetworkMgr::getInstance().sendData(Room_Game, Request::PlayBet, encodeBet(area, amount));
}

void UserListLayer::onPlaceJetton(const CMD_S_PlayBet& bet)
{
    OnPlayBet(bet.area, bet.amount, isOwnChair(bet.chair));
}

void UserListLayer::OnPlayBet(size_t area, int64_t amount, bool own)
{
    // An own bet counts in both tallies, since m_totals covers all players, this one included.
    if (own) {
        m_own.add(area, amount);
        DisplayBet();
    }
    m_totals.add(area, amount);
    DisplayAllBet();
    OnAnimationPlayBet(area, own);
}

void UserListLayer::OnBetClear(const CMD_S_BetClear& clear)
{
    if (isOwnChair(clear.chair))
        SetPlayerBet({});
    // The withdrawn amounts are added as negatives. The redraw waits until every area is done,
    // because one total can change the scale of all columns.
    for (size_t area = 0; area < kAreas; ++area)
        m_totals.add(area, -clear.withdrawn[area]);
    DisplayAllBet();
}

void UserListLayer::OnAnimationPlayBet(size_t area, bool own)
{
    logInfo(format("click %zu", area));
    const Vec2 start = own ? kOwnCoinStart : Vec2(engine::random().below(static_cast<int>(kDesignSize.width)), 0);
    // The coins fly behind the board of areas, so that they never hide its texts, and rise out of it onto the
    // columns that stand behind it too.
    Node& columns = ui::get(*this, "BaseBackImage");
    // Start and target are given in this layer's space, so both pass through world coordinates
    // into the space of the coin's parent.
    auto& coin = columns.addAt<Sprite>({.position = columns.convertFromWorld(convertToWorld(start)), .name = "coin"},
                                       "Animals/jinbi0.png");
    const Vec2 target = columns.convertFromWorld(convertToWorld({kAreaNames[area].coinX, kCoinY}));
    const Action flight =
        act::spawn(coinAnimation(), act::moveTo(kCoinSeconds, target), act::scaleTo(kCoinSeconds, kCoinScale));
    coin.runAction(act::sequence(flight, act::removeSelf()));
}

void UserListLayer::DisplayBet()
{
    for (size_t area = 0; area < kAreas; ++area)
        m_areas[area].own->setText(std::to_string(m_own[area]));
    SetDisplay("TotalScoreText", m_own.total());
}

void UserListLayer::DisplayAllBet() const
{
    for (size_t area = 0; area < kAreas; ++area) {
        m_areas[area].column->setPositionY(static_cast<float>(kColumnFoot + GetColumn(m_totals[area])));
        m_areas[area].total->setText(std::to_string(m_totals[area]));
    }
}

// Scales an amount to the largest total with integer division: 500 where the largest is 2000 gives
// 500 * 116 / 2000 = 29, which puts that column at y 323. Without bets it returns 0 and so never
// divides by zero.
int64_t UserListLayer::GetColumn(int64_t amount) const
{
    const int64_t largest = std::ranges::max(m_totals.amounts());
    return largest > 0 ? amount * kColumnHeight / largest : 0;
}

void UserListLayer::SetDisplay(std::string_view name, int64_t amount)
{
    ui::get<AtlasLabel>(*this, name).setText(std::to_string(amount));
}

} // namespace jsys_game
