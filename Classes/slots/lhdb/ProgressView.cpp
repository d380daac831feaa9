/*
 * Draws the progress held in the game state: rows of bricks, a level title, the storage figure and
 * the balances. It reads the state through a reference and does not change it, so the state must
 * be updated before a method here is called. The brick deques mirror what stands on screen, and
 * the storage figure has its own shown value, which a timer moves towards the real one.
 */
#include "slots/lhdb/ProgressView.h"

#include "slots/lhdb/Panels.h"
#include "slots/lhdb/Sprites.h"

namespace lhdb_game {

using namespace engine;

namespace {

constexpr int kTagTitle = 40;
constexpr Size kLevelText{337, 138};
constexpr int64_t kSmallestStorageStep = 10;

// The last board level lies in a row along the bottom, with earlier bricks drawn over later ones.
// The others are columns going down from 500, so index 2 sits at 438; level 1 is on the right.
Place brickPlace(int level, int index)
{
    if (level == kBoardLevels)
        return {.position = {372 + 28 * index, 32}, .z = kBricksPerLevel - index};
    return {.position = {level == 1 ? 768 : 372, 500 - 31 * index}};
}

Action swell()
{
    return act::sequence(act::delay(0.1F), act::scaleTo(0.5F, 1.1F), act::scaleTo(0.1F, 1));
}

} // namespace

ProgressView::ProgressView(const GameState& state, Node& layout, Node& boardArea)
    : m_state(state), m_layout(layout), m_boardArea(boardArea)
{
}

void ProgressView::restore(bool levelBegins)
{
    // Set straight to the target, so a count still running finds nothing left to do and stops at
    // its next tick.
    m_shownStorage = m_state.storage;
    initBrick();
    showstorage();
    showgamesocre();
    showLevel(levelBegins);
}

void ProgressView::initBrick()
{
    for (int level = 1; level <= kBoardLevels; ++level) {
        removeBricks(level);
        if (level < m_state.level)
            continue;
        // bricksBroken counts over all levels, so the bricks of earlier levels are taken off. With
        // kBricksPerLevel + 3 broken on level 2, the result is 3 and drawing starts at index 3.
        const int broken = level == m_state.level ? m_state.bricksBroken - kBricksPerLevel * (level - 1) : 0;
        for (int index = std::max(broken, 0); index < kBricksPerLevel; ++index)
            m_bricks[level - 1].push_back(&m_layout.addAt<Sprite>(brickPlace(level, index), "game_res/im_box0.png"));
    }
}

void ProgressView::removeBricks(int level)
{
    // The deque is emptied by the exchange, so no pointer to a removed brick stays behind.
    for (Node* brick : std::exchange(m_bricks[level - 1], {}))
        brick->removeFromParent();
}

void ProgressView::updateBrick()
{
    if (m_state.level == kTreasureLevel)
        return;
    auto& bricks = m_bricks[m_state.level - 1];
    // The count that should still stand: with 3 of this level broken, kBricksPerLevel - 3. It is
    // held at 0 if the state counts past the level.
    const int whole = std::max(kBricksPerLevel * m_state.level - m_state.bricksBroken, 0);
    // A brick leaves the deque at once but stays on screen until its animation removes it, so a
    // repeated call does not break it again.
    for (; std::ssize(bricks) > whole; bricks.pop_front())
        bricks.front()->runAction(act::sequence(brickBreaking(), act::delay(0.05F), act::removeSelf()));
}

void ProgressView::showLevel(bool begins)
{
    const int level = m_state.level;
    if (level == kTreasureLevel)
        return;
    // Clears bricks of the level before that still stand.
    if (level > 1)
        removeBricks(level - 1);

    const Vec2 middle = m_layout.size().center();
    const Vec2 top{middle.x, m_layout.size().height - 38};
    // The old title goes first, or two would carry the same tag.
    m_layout.removeChildByTag(kTagTitle);
    auto& title = m_layout.addAt<Sprite>({.position = begins ? middle : top, .z = 1, .tag = kTagTitle},
                                         "game_res/im_title_bg.png");
    // The picture stacks the level texts in strips 138 high, so level 2 is cut out from 138 down.
    title.addAt<Sprite>({.position = title.size().center(), .tag = kTagTitle}, "game_res/txt_guan.png",
                        Rect(Vec2(0, kLevelText.height * (level - 1)), kLevelText));
    title.setScale(0.5F);
    if (!begins)
        return;
    showTitleLight();
    title.setScale(0.1F);
    // Grows in the middle, then moves up and shrinks to 0.5, the same place and scale that a title
    // without an entrance gets directly.
    title.runAction(act::sequence(swell(), act::spawn(act::moveTo(0.23F, top), act::scaleTo(0.23F, 0.5F))));
}

void ProgressView::showTitleLight()
{
    auto& light = m_boardArea.addAt<Sprite>({.position = m_layout.size().center() - Vec2(120, 0)},
                                            "game_res/im_titlelight_0.png");
    light.setScale(0.2F);
    light.setOpacity(0);
    light.runAction(act::fadeIn(0.1F));
    // Swells in step with the title and removes itself as the title starts to move up.
    light.runAction(act::sequence(swell(), act::removeSelf()));
    light.addAt<Sprite>({.position = light.size().center() + Vec2(20, 0)}, "game_res/im_titlelight_1.png")
        .runAction(act::forever(act::rotateBy(1, 360)));
}

void ProgressView::countStorageFrom(int64_t storage)
{
    m_shownStorage = storage;
    showstorage();
    m_layout.schedule("storageupdate", 0.016F, [this] { StorageUpdate(); });
}

void ProgressView::StorageUpdate()
{
    const int64_t rest = m_state.storage - m_shownStorage;
    if (std::abs(rest) < kSmallestStorageStep) {
        m_shownStorage = m_state.storage;
        m_layout.unschedule("storageupdate");
    } else {
        // A tenth of the rest, but at least 10: a rest of 1000 moves by 100, one of 50 by 10. The
        // step cannot overshoot, since the rest is at least 10 here.
        const int64_t step = std::max(std::abs(rest) / 10, kSmallestStorageStep);
        m_shownStorage += rest > 0 ? step : -step;
    }
    showstorage();
}

void ProgressView::showstorage()
{
    showStorage(m_layout, m_shownStorage);
}

void ProgressView::showgamesocre()
{
    showBalances(m_layout, m_state.points);
}

} // namespace lhdb_game
