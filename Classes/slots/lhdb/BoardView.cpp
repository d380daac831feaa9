/*
 * Keeps the gem sprites in step with the values in the game state and plays the animations of a
 * turn. Cells go by column and row, with one extra row for the preview. showgem and moveGem write
 * value and sprite together, and filling, falling and restoring are built on them. explode and
 * gemAway let go of the sprites, which then play their own endings.
 */
#include "slots/lhdb/BoardView.h"

#include "core/AudioMgr.h"
#include "engine/Random.h"
#include "engine/ui/Ui.h"
#include "slots/lhdb/Panels.h"

#include <ranges>

namespace lhdb_game {

using namespace engine;

namespace {

constexpr int kPreview = GameGem::kPreviewRow;
constexpr float kRowPitch = 30;
constexpr float kRowFadeSeconds = 0.1F;
constexpr float kRowMoveSeconds = 0.3F;

} // namespace

BoardView::BoardView(GameState& state, Node& area, Node& scorePanel)
    : m_state(state), m_area(area), m_scorePanel(scorePanel)
{
}

BoardView::Slot& BoardView::slotAt(Cell cell)
{
    return m_gems[cell.column][cell.row];
}

int32_t& BoardView::valueAt(Cell cell)
{
    // The preview shares the slot array with the board but has its own array of values in the
    // state. The reference lets callers write to either one alike.
    return cell.row == kPreview ? m_state.preview[cell.column] : m_state.board[cell.column][cell.row];
}

void BoardView::showgem(int32_t type, Cell cell)
{
    auto& gem = m_area.add<GameGem>(type);
    gem.setposx(cell.column);
    gem.setposy(cell.row);
    valueAt(cell) = type;
    // The former sprite is removed as the new one takes the slot, so a cell never keeps two.
    std::exchange(slotAt(cell), gem).remove();
}

// Both cells must lie in the same column, since the sprite is told only its new row. They must
// also differ, because the sprite at the target is removed first.
void BoardView::moveGem(Cell from, Cell to)
{
    valueAt(to) = std::exchange(valueAt(from), kEmpty);
    slotAt(to).remove();
    slotAt(to) = std::exchange(slotAt(from), {});
    if (slotAt(to))
        slotAt(to)->setposy(to.row);
}

// Removes the sprites but leaves the state's values, from which restore draws them again.
void BoardView::clearGem()
{
    for (Slot& slot : m_gems | std::views::join)
        slot.remove();
}

bool BoardView::restore()
{
    clearGem();
    gemscoreremove();
    bool anyStands = false;
    for (int column = 0; column < kDrawnSide; ++column) {
        // Preview gems are shown but do not count as standing: with gems in the preview alone the
        // result is false.
        if (m_state.preview[column] != kEmpty)
            showgem(m_state.preview[column], {column, kPreview});
        for (int row = 0; row < kDrawnSide; ++row) {
            if (m_state.board[column][row] == kEmpty)
                continue;
            showgem(m_state.board[column][row], {column, row});
            anyStands = true;
        }
    }
    return anyStands;
}

// Places one gem for each call, so the caller repeats it until it returns false. The first row
// with a gap is served before later ones, at a random gap, and the preview comes last, from its
// first column on.
bool BoardView::gemupdate(const CMD_S_Gem& dealt)
{
    const auto gapsIn = [&](int row) {
        std::vector<Cell> gaps;
        for (int column = dealt.first.column; column <= dealt.last.column; ++column) {
            if (valueAt({column, row}) == kEmpty)
                gaps.push_back({column, row});
        }
        return gaps;
    };

    for (int row = dealt.first.row; row <= dealt.last.row; ++row) {
        const auto gaps = gapsIn(row);
        if (gaps.empty())
            continue;
        const Cell gap = gaps[engine::random().below(static_cast<int>(gaps.size()))];
        // A preview gem drops into the gap and leaves its own cell empty. If column 2 has two
        // gaps, the first takes the preview gem, the second a dealt one, and the preview cell is
        // filled again once the board is full.
        if (m_state.preview[gap.column] != kEmpty)
            moveGem({gap.column, kPreview}, gap);
        else
            showgem(dealt.board[gap.column][row], gap);
        return true;
    }

    const auto gaps = gapsIn(kPreview);
    if (!gaps.empty())
        showgem(dealt.preview[gaps.front().column], gaps.front());
    return !gaps.empty();
}

void BoardView::explode(const GamJudgment& group)
{
    for (const Cell cell : group.cells) {
        // Emptying the slot first keeps later steps away from the exploding sprite. A cell that is
        // already empty is skipped.
        if (const Slot gem = std::exchange(slotAt(cell), {}))
            gem->boom();
    }
    explosionScoreShow(group);
    AudioMgr::getInstance().playEffect("sound_res/GEM_BOMB.wav");
}

bool BoardView::LandingGemBottom(const CMD_S_Gem& dealt)
{
    bool moved = false;
    for (int column = dealt.first.column; column <= dealt.last.column; ++column) {
        // The target is the next row to fill and never passes the row being read. With gems in
        // rows 0, 2 and 3 of an area that starts at 0, row 0 stays, 2 moves to 1 and 3 to 2.
        int target = dealt.first.row;
        for (int row = dealt.first.row; row <= dealt.last.row; ++row) {
            if (m_state.board[column][row] == kEmpty)
                continue;
            if (row != target) {
                moveGem({column, row}, {column, target});
                moved = true;
            }
            ++target;
        }
    }
    return moved;
}

void BoardView::gemAway()
{
    AudioMgr::getInstance().playEffect("sound_res/GEM_SCATTERED.wav");
    // The state is cleared at once, while the sprites are still on their way out.
    m_state.clearBoard();
    for (Slot& slot : m_gems | std::views::join) {
        if (const Slot gem = std::exchange(slot, {}))
            gem->beginAway();
    }
}

void BoardView::showTurnWin(int64_t win)
{
    auto& figure = m_area.addAt<AtlasLabel>({.position = {445, 450}, .z = 1, .name = "turn_win"}, std::to_string(win),
                                            "game_res/num_get.png", Size(19, 27));
    figure.setAnchor(kAnchorCenter);
    figure.runAction(act::sequence(act::delay(1), act::removeSelf()));
}

void BoardView::gemscoreremove()
{
    float delay = 0;
    // Taking the list first means that a second call cannot touch rows that are about to remove
    // themselves. The rows start to fade 0.1 seconds apart while all of them rise together.
    for (Node* row : std::exchange(m_scoreRows, {})) {
        row->runAction(act::sequence(act::delay(delay), act::fadeOut(kRowFadeSeconds)));
        row->runAction(act::sequence(act::moveBy(kRowMoveSeconds, {0, 220}), act::removeSelf()));
        delay += kRowFadeSeconds;
    }
}

void BoardView::explosionScoreShow(const GamJudgment& group)
{
    gemscoreremove();
    // The former rows have gone even when the new group lists no score.
    if (!isGem(group.type))
        return;
    for (int line = 0; line < group.lineCount; ++line) {
        Node& row = ui::addLayout(m_scorePanel, "game_res/ScoreRow.json");
        row.setAnchor(kAnchorBottom);
        // Each row starts 30 lower than the one before and rises by 120: row 2 goes from -60 to
        // 60, fading in after 0.2 seconds.
        row.setPosition({m_scorePanel.size().width / 2, -kRowPitch * line});
        row.addAt<GameGem>({.position = {32, row.size().height / 2}}, group.type).setScale(0.4F);
        showFigure(row, "group_size", "/" + std::to_string(group.count()), 36);
        showFigure(row, "line_score", std::to_string(group.lineScore), 56);
        row.setOpacity(0);
        row.runAction(act::sequence(act::delay(kRowFadeSeconds * line), act::fadeIn(kRowFadeSeconds)));
        row.runAction(act::moveBy(kRowMoveSeconds, {0, 120}));
        m_scoreRows.push_back(&row);
    }
}

} // namespace lhdb_game
