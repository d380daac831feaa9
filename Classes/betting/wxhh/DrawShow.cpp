/*
 * Plays the end of a game as a chain of timed effects. A reveal stores the result, plays the
 * switch effect, sets the card's picture while that runs, adds the king effect for a joker, and
 * closes with sound, coins, panel and the score callback. The links hang on the actions of the
 * effect nodes, so stopping those actions also drops what would have followed. The chain begins
 * only once the card sheet has loaded; until then a flag remembers the request.
 */
#include "betting/wxhh/DrawShow.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "engine/Caches.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/ui/Layout.h"

namespace wxhh_game {
namespace {

using namespace engine;

constexpr char kCardSheet[] = "game_res/im_card.png";
constexpr Size kCardSize{212, 291};
constexpr int kGirls = 23;
constexpr int kCoinPictures = 17;
constexpr int kSuitCoins = 100;
constexpr int kKingCoins = 300;
constexpr int kLastSwitchFrame = 75;
constexpr float kTurnSeconds = 0.25F;
constexpr float kWinPanelSeconds = 3;

void hideEffect(Node& effect)
{
    effect.stopAllActions();
    effect.setVisible(false);
}

// Old actions go first, so an effect that is started again does not also reach its earlier `then`.
// The node is hidden before `then` runs.
void playEffect(Node& effect, Action timeline, std::function<void()> then)
{
    effect.stopAllActions();
    effect.setVisible(true);
    effect.runAction(act::sequence(std::move(timeline), act::hide(), std::move(then)));
}

} // namespace

DrawShow::DrawShow(Node& layout, std::function<void(int64_t)> showScore)
    : m_layout(layout), m_card(ui::get<Sprite>(layout, "Sprite_card")),
      m_switchEffect(ui::get(layout, "Sprite_effect_switch")), m_kingEffect(ui::get(layout, "Sprite_effect_king")),
      m_showScore(std::move(showScore))
{
}

void DrawShow::init()
{
    keep(textures().loadAsync(kCardSheet, [this](const auto&) {
        m_sheetLoaded = true;
        if (m_switchPending)
            ShowSwitchEffect();
    }));
}

void DrawShow::ShowGirls()
{
    // Without this reset, a sheet that arrives after the game would start the effects over the
    // girl's picture.
    m_switchPending = false;
    hideEffect(m_switchEffect);
    hideEffect(m_kingEffect);
    m_card.setPicture(format("game_res/girls/im_girl_%d.png", engine::random().below(kGirls)));
}

void DrawShow::reveal(const DrawResult& result)
{
    m_result = result;
    ShowSwitchEffect();
}

void DrawShow::ShowSwitchEffect()
{
    m_switchPending = !m_sheetLoaded;
    if (m_switchPending)
        return;
    playEffect(m_switchEffect, ui::timeline("game_res/NodeEffectSwitch.csb", 0, kLastSwitchFrame), [this] {
        if (isJoker(m_result.card))
            ShowKingEffect();
        else
            ShowGameEnd(kSuitCoins);
    });
    // Added after playEffect, which stops all of the node's actions and would take this one with
    // them. The card changes 0.25 seconds in, while the effect is running.
    m_switchEffect.runAction(act::sequence(act::delay(kTurnSeconds), [this] { ShowCardView(); }));
}

void DrawShow::ShowCardView()
{
    const Card card = m_result.card;
    // The sheet has one row per colour. Jokers count their column from the small one, other cards
    // from value 1: value 5 of colour 2 is cut at x 212 * 4 = 848 and y 291 * 2 = 582.
    const int column = isJoker(card) ? card - kSmallJoker : cardValue(card) - 1;
    m_card.setFrame(
        picture(kCardSheet).part({{kCardSize.width * column, kCardSize.height * cardColor(card)}, kCardSize}));
}

void DrawShow::ShowKingEffect()
{
    playEffect(m_kingEffect, ui::timeline("game_res/NodeEffectKing.csb"), [this] { ShowGameEnd(kKingCoins); });
}

void DrawShow::ShowGameEnd(int coins)
{
    const char* outcome = m_result.score > 0 ? "WIN" : m_result.score < 0 ? "LOST" : "DRAW";
    AudioMgr::getInstance().playEffect(format("sound_res/END_%s.wav", outcome));
    if (m_result.win > 0) {
        ShowAnimateGold(coins);
        showWinPanel();
    }
    // A paying bet shows its whole payout, stake included, and not the net score, which above
    // decides only the sound.
    m_showScore(m_result.win > 0 ? m_result.win : m_result.score);
}

void DrawShow::ShowAnimateGold(int coins)
{
    Random& chance = engine::random();
    for (; coins > 0; --coins) {
        auto& coin =
            m_layout.addAt<Sprite>({.z = 1}, format("game_res/gold/im_gold_%02d.png", chance.below(kCoinPictures)));
        // The coin starts just above the upper edge and falls by this height, so its centre ends
        // at y 0, where it is removed. The random wait of up to 3 seconds spreads the coins out.
        const float height = kDesignSize.height + coin.size().height / 2;
        coin.setPosition({chance.real(50, kDesignSize.width - 50), height});
        const Action wait = act::delay(chance.real(0, 3));
        coin.runAction(act::sequence(wait, act::moveBy(chance.real(0.07F, 0.32F), {0, -height}), act::removeSelf()));
    }
}

void DrawShow::showWinPanel()
{
    auto& panel = addAt<NineSlice>({.position = kDesignSize.center() + Vec2(0, 100), .name = "win_panel"},
                                   "game_res/im_win_score_back.png");
    const float y = panel.size().height / 2;
    auto& caption = panel.addAt<Sprite>({{150, y}}, "game_res/im_win_score_text.png");
    auto& amount = panel.addAt<AtlasLabel>({{300, y}}, std::to_string(m_result.win), "game_res/im_win_score_num.png",
                                           Size(40, 44));
    amount.setAnchor(kAnchorLeft);
    // The banner is as wide as what it says, with the caption's margin on both sides, so the text is centred on it.
    const float margin = std::max(0.0F, caption.position().x - caption.size().width / 2);
    constexpr float kRim = 40;
    panel.setInsets({kRim, kRim, kRim, kRim});
    panel.setSize({amount.position().x + amount.size().width + margin, panel.size().height});
    panel.runAction(act::sequence(act::delay(kWinPanelSeconds), act::removeSelf()));
}

} // namespace wxhh_game
