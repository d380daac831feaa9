/*
 * Puts a bottom bar, a menu, a stack of tips, an idle notice and a glowing ball around a
 * LkpyLevelMap, which init adds as a child. The bar and its gold label exist once uiLayerinit has
 * run, and eventScoreChange then refreshes the label through showGold. A text tip is boxed and
 * handed to the other showTips, which queues it in m_tips, oldest first, until its own action
 * calls removeTip. Menu, notice and ball are built anew on each call.
 */
#include "fishing/screen/GameLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/ScoreText.h"
#include "engine/Caches.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "fishing/screen/LkpyLevelMap.h"

namespace lkpy_game {

using namespace engine;

namespace {

constexpr int kZBall = 8;
constexpr int kZMenu = 19;
constexpr int kZTip = 20;
constexpr int kZIdleWarning = 100;

constexpr float kSlideSeconds = 0.17F;
constexpr Size kMenuSize{182, 380};

constexpr size_t kMostTips = 3;
constexpr float kTipSeconds = 5;
constexpr float kTipPitch = 60;
constexpr float kFirstTipBelowTop = 120;
constexpr float kTipRiseSeconds = 0.2F;
constexpr float kFoldedTipScale = 0.1F;

Size visibleSize()
{
    return director().visibleRect().size();
}

/// From the pictures "<name>_0" and "<name>_1".
ui::Button& addButton(Node& parent, const Place& place, const std::string& name)
{
    return parent.addAt<ui::Button>(place, "game_res/" + name + "_0.png", "game_res/" + name + "_1.png");
}

} // namespace

std::shared_ptr<Scene> GameLayer::createScene()
{
    auto scene = make<Scene>();
    scene->add<GameLayer>();
    return scene;
}

void GameLayer::init()
{
    add<LkpyLevelMap>();
}

void GameLayer::uiLayerinit()
{
    constexpr char kBar[] = "game_res/game_buttom.png";
    auto& bar = addAt<ui::Button>({.tag = kTagBar}, kBar, kBar);
    // Only the width follows the screen: at 1.25 times the design width the bar gets an x scale of
    // 1.25.
    bar.setScaleX(visibleSize().width / kDesignSize.width);
    bar.setPosition({visibleSize().width / 2, bar.size().height / 2});

    m_gold = bar.addAt<Label>({.position = {145, 26}, .tag = kTagGold}, "", 23);
    m_gold->setBold(true);
    showGold(HallDataMgr::getInstance().gold);

    auto& multipleTip = addButton(bar, {.position = {390, 40}, .tag = kTagMultipleTip}, "im_multiple_tip");
    multipleTip.setScale(0.8F);
    multipleTip.setAnchor(kAnchorBottom);
    for (const auto& [x, tag] : {std::pair{536, kTagFirstCheck}, {762, kTagSecondCheck}}) {
        bar.addAt<ui::Button>({.position = {x, 24}, .tag = tag}, "game_res/bt_check_no.png",
                              "game_res/bt_check_yes.png");
    }
    addButton(bar, {.position = {1044, 25}, .tag = kTagMenu}, "bt_menu");
}

void GameLayer::showGold(int64_t gold)
{
    constexpr size_t kLongest = 16;
    constexpr std::string_view kCutMark = "::";
    std::string text = getGoldStr(std::to_string(gold));
    // Up to 16 characters are shown whole. Of 18, the first 14 stay and the mark takes the last
    // two places, which makes 16 again.
    if (text.size() > kLongest)
        text = text.substr(0, kLongest - kCutMark.size()).append(kCutMark);
    // Before uiLayerinit there is no label, and the amount is dropped.
    if (m_gold)
        m_gold->setText(text);
}

void GameLayer::eventScoreChange()
{
    const auto& hall = HallDataMgr::getInstance();
    // Without a record of the own user the label keeps its last amount.
    if (const UserPtr own = hall.getUserData(hall.userId))
        showGold(own->gold);
}

void GameLayer::menuinit()
{
    constexpr float kButtonPitch = 85;
    constexpr std::pair<const char*, Tag> kButtons[] = {
        {"bt_bank", kTagBank}, {"bt_help", kTagHelp}, {"bt_setting", kTagSetting}, {"bt_clearing", kTagClearing}};

    // Takes away a menu that is still open, so that opening twice leaves one menu.
    m_menu.remove();
    m_menu = addAt({.position = {visibleSize().width - 92, 54}, .z = kZMenu});
    m_menu->setSize(kMenuSize);
    m_menu->setAnchor(kAnchorTop);
    m_menu->addAt<NineSlice>({.position = kMenuSize.center()}, "game_res/im_bt_frame.png", kMenuSize);
    // Counts down from the top edge: the buttons stand at y 328, 243, 158 and 73.
    Vec2 position{kMenuSize.width / 2, kMenuSize.height - 52};
    for (const auto& [name, tag] : kButtons) {
        addButton(*m_menu, {.position = position, .tag = tag}, name);
        position.y -= kButtonPitch;
    }
    // The menu hangs from its top edge at y 54, so it starts between -326 and 54. Moving up by its
    // own height of 380 brings it to rest between 54 and 434.
    m_menu->runAction(act::moveBy(kSlideSeconds, {0, kMenuSize.height}));
}

void GameLayer::showTips(const std::string& text)
{
    const auto label = make<Label>(text, 20, kYellow);
    // The label is made first because the box takes its width from the text, plus 60 for the
    // margins.
    const auto box = make<NineSlice>("game_res/clew_box.png", Size{label->size().width + 60, 40});
    box->addChild(label).setPosition(box->size().center());
    // Starts folded to a tenth of its width; the action in the other showTips opens it.
    box->setScaleX(kFoldedTipScale);
    showTips(box);
}

void GameLayer::showTips(const std::shared_ptr<Node>& tip)
{
    // Room is made before the place is worked out, since the place depends on how many tips
    // remain. With a visible height of 720 the three places are at y 600, 540 and 480.
    while (m_tips.size() >= kMostTips)
        removeTip(*m_tips.front());
    const float top = visibleSize().height - kFirstTipBelowTop;
    tip->setPosition({visibleSize().width / 2, top - kTipPitch * static_cast<float>(m_tips.size())});
    m_tips.push_back(&addChild(tip, kZTip));
    // Opens in 0.17 seconds, stays for 5, folds in 0.17 and then removes itself, about 5.34
    // seconds in all. Equal times let the oldest tip run out first, which removeTip relies on.
    tip->runAction(act::sequence(act::scaleTo(kSlideSeconds, 1), act::delay(kTipSeconds),
                                 act::scaleTo(kSlideSeconds, kFoldedTipScale, 1),
                                 act::callWith([this](Node& shown) { removeTip(shown); })));
}

void GameLayer::removeTip(Node& tip)
{
    // The list holds plain pointers, so the entry must go along with the node, or the loop below
    // would start an action on a node that may be gone. All the others rise by one place, which is
    // right because the tip removed is the topmost.
    std::erase(m_tips, &tip);
    tip.removeFromParent();
    for (Node* other : m_tips)
        other->runAction(act::moveBy(kTipRiseSeconds, {0, kTipPitch}));
}

void GameLayer::addSecondTip()
{
    constexpr Color kSecondsColor{246, 120, 26};
    auto& tip =
        addAt<Sprite>({.position = {568, 550}, .z = kZIdleWarning, .tag = kTagIdleWarning}, "game_res/secondTip.png");
    auto& watch = tip.addAt<Sprite>({.position = {60, 45}}, "watch_0.png");
    if (const Animation* ticking = animations().find("watch"))
        watch.runAction(act::forever(act::animate(*ticking)));
    // The number is read once, here, so setSecondCount has to be called before this method.
    tip.addAt<Label>({.position = {117, 55}}, format("%d秒", m_secondCount), 18, kSecondsColor).setAnchor(kAnchorLeft);
    tip.addAt<Label>({.position = {117, 30}}, "60秒未开炮，即将退出游戏。", 17, kYellow).setAnchor(kAnchorLeft);
}

void GameLayer::showBall(Vec2 point)
{
    constexpr int kRounds = 3;
    /// How long it glows when the title brings no animation for it.
    constexpr float kStillSeconds = 0.3F;
    const Animation* burning = animations().find("fishball");
    // Without the animation a round is a plain wait, and three of them keep the ball visible for
    // 0.9 seconds.
    const Action round = burning ? act::animate(*burning) : act::delay(kStillSeconds);
    for (const Color tint : {kYellow, Color{0, 215, 255, 150}}) {
        auto& ball = addAt<Sprite>({.position = point, .z = kZBall}, "game_res/fish_bomb_ball.png", Rect{0, 0, 70, 70});
        ball.setBlend(Blend::Additive);
        ball.setColor(tint);
        ball.setOpacity(tint.a);
        ball.runAction(act::sequence(act::repeat(round, kRounds), act::removeSelf()));
    }
}

} // namespace lkpy_game
