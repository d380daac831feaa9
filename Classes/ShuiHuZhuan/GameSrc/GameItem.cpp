#include "ShuiHuZhuan/GameSrc/GameItem.h"

#include "ShuiHuZhuan/GameSrc/MachineLayer.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace shz_game {

using namespace engine;

namespace {

constexpr int kTagCell = 1;
constexpr Vec2 kStripStart{89, 588};
/// How far the strip scrolls in one run, and how long a run takes.
constexpr float kStripRun = 1045;
constexpr float kRunSeconds = 0.5F;
constexpr float kWinSeconds = 3;

enum Still { kNormalStill, kGreyStill, kAfterWinStill };

struct SymbolArt {
    const char* stem;
    const char* winFrame;
    int winFrames;
};

constexpr SymbolArt kArt[] = {
    {"futou", "aa%d", 42},     {"yinqiang", "aa (%d)", 54}, {"dadao", "aa%d", 31},    {"lu", "aa (%d)", 41},
    {"lin", "aa%d", 35},       {"song", "aa (%d)", 37},     {"qizhi", "aa (%d)", 47}, {"zhongyitang", "aa (%d)", 36},
    {"shuihu", "aa (%d)", 57},
};

} // namespace

GameItem& GameItem::Created(Node& holder, Symbol symbol)
{
    holder.removeChildByTag(kTagCell);
    return holder.addAt<GameItem>({.tag = kTagCell}, symbol);
}

GameItem::GameItem(Symbol symbol) : ClipRect({0, 0, 180, 124}), m_itemType(symbol), m_sprMove(add<Sprite>())
{
    setSize({178, 120});
    setAnchor(kAnchorCenter);
    setState(State::Normal);
}

void GameItem::beginMove(int order, float lead)
{
    // The first run starts part of the way down, so that cells with different leads never show the same picture.
    const float reach = std::fmod(std::max(lead, 0.0F), kStripRun);
    m_sprMove.setPicture("shz_res/common/common_MoveImg.png");
    m_sprMove.setPosition({kStripStart.x, kStripStart.y - reach});
    m_sprMove.runAction(
        act::sequence(act::moveTo(kRunSeconds * (1 - reach / kStripRun), {kStripStart.x, kStripStart.y - kStripRun}),
                      act::moveTo(0.01F, kStripStart), [this] { scrollOn(); }));
    after(kRunSeconds + 0.1F * order, [this] { beginJump(); });
}

void GameItem::scrollOn()
{
    m_sprMove.runAction(
        act::forever(act::sequence(act::moveBy(kRunSeconds, {0, -kStripRun}), act::moveTo(0.01F, kStripStart))));
}

float GameItem::leadOf(int column, int rowFromBottom)
{
    // The rows stand 124 apart, so that the windows of a column touch and show one strip. A column's share is no
    // multiple of it, so neighbouring columns never line up.
    constexpr float kRowPitch = 124;
    constexpr float kColumnShare = 389;
    return std::fmod(column * kColumnShare + rowFromBottom * kRowPitch, kStripRun);
}

void GameItem::beginJump()
{
    setState(State::Normal);
    const std::string pattern = format("game1/game1_itemJump/%s0%%d.png", kArt[m_itemType].stem);
    m_sprMove.runAction(Clip{pattern.c_str(), 4, 0.05F}.once());
}

void GameItem::stopAllItemAction()
{
    unscheduleAll();
    m_sprMove.stopAllActions();
    m_sprMove.setPosition(size().center());
}

void GameItem::setState(State state)
{
    stopAllItemAction();
    showStill(state == State::Grey ? kGreyStill : kNormalStill);
    if (state != State::Selected)
        return;
    const SymbolArt& art = kArt[m_itemType];
    const std::string pattern = format("game1/item_%s/%s.png", art.stem, art.winFrame);
    const Clip win{pattern.c_str(), art.winFrames, kWinSeconds / art.winFrames};
    m_sprMove.runAction(act::sequence(win.once(), [this] { showStill(kAfterWinStill); }));
}

void GameItem::showStill(int variant)
{
    m_sprMove.setPicture(format("shz_res/common/common_icon_%d%d.png", variant, m_itemType + 1));
}

} // namespace shz_game
