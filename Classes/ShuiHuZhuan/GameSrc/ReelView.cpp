/*
 * Draws the grid, sets its cells moving and marks the winning ones. Every new grid replaces the
 * cell items, so spin fills first and then starts the items it has just created. When the result
 * is due, showResult uses the game logic to find the winning lines, then lights or greys each
 * cell. Lines and lights live under one effects node, which is emptied with each new grid.
 */
#include "ShuiHuZhuan/GameSrc/ReelView.h"

#include "ShuiHuZhuan/GameSrc/MachineLayer.h"
#include "core/AudioMgr.h"
#include "engine/Log.h"
#include "engine/ui/Layout.h"

#include <bitset>

namespace shz_game {

using namespace engine;

namespace {

constexpr float kMarkSeconds = 1;
constexpr Clip kBox{"game1/game1_box_0%d.png", 6};
constexpr Clip kFlash{"common/common_light_0%d.png", 9};
/// What the machine shows before its first spin.
constexpr Grid kOpeningGrid{0, 3, 6, 1, 4, 7, 2, 8, 5, 0, 4, 1, 7, 3, 6};

} // namespace

ReelView::ReelView(Node& layout) : m_layout(layout), m_effects(ui::get(layout, "Node_effects"))
{
    fill(kOpeningGrid);
}

Node& ReelView::holderOf(int cell) const
{
    // The name has the column first: cell kColumns + 2 is held by "Node_2_1".
    return ui::get(m_layout, format("Node_%d_%d", cell % kColumns, cell / kColumns));
}

void ReelView::fill(const Grid& grid)
{
    // Lights of the last result hold pointers to the old items, so they go before the items are
    // replaced.
    m_effects.removeAllChildren();
    for (int cell = 0; cell < kCells; ++cell)
        m_cells[cell] = &GameItem::Created(holderOf(cell), grid[cell]);
}

void ReelView::spin(const Grid& grid)
{
    fill(grid);
    for (int cell = 0; cell < kCells; ++cell) {
        const int column = cell % kColumns;
        const int row = cell / kColumns;
        // The first argument numbers the cells column by column: column 2, row 1 gives 2 * kRows +
        // 1. The lead counts rows from the other end.
        m_cells[cell]->beginMove(column * kRows + row, GameItem::leadOf(column, kRows - 1 - row));
    }
    AudioMgr::getInstance().playSHZ_Game1MoveAudio();
}

bool ReelView::showResult(const SpinResult& result)
{
    showAllNormal();
    if (!result.hasWon())
        return false;

    // A set, so that a cell shared by several lines gets a single light.
    std::bitset<kCells> lit;
    if (CGameLogic::GetQuanPanJiangTime(result.grid) != 0)
        lit.set();
    const auto lines = CGameLogic::GetZhongJiangInfo(result.grid);
    for (int line = 0; line < kLines; ++line) {
        if (!lines[line].empty())
            showLine(line);
        for (const int cell : lines[line])
            lit.set(cell);
    }
    for (int cell = 0; cell < kCells; ++cell) {
        if (lit[cell])
            light(cell);
        else
            m_cells[cell]->setState(GameItem::State::Grey);
    }
    // False if the win matches no line and no full-grid prize; all cells are then grey.
    return lit.any();
}

void ReelView::showAllNormal()
{
    for (GameItem* cell : m_cells)
        cell->setState(GameItem::State::Normal);
}

void ReelView::showLine(int line)
{
    m_effects.addAt<Sprite>({.position = m_effects.size().center()}, format("shz_res/game1/PrizeLine/0%d.png", line))
        .runAction(act::sequence(act::delay(kMarkSeconds), act::removeSelf()));
    AudioMgr::getInstance().playSHZ_Game1ZhongjiangxianAudio();
}

void ReelView::light(int cell)
{
    Node& effect = m_effects.addAt({.position = holderOf(cell).position()});
    effect.add<Sprite>().runAction(kBox.looped());
    effect.add<Sprite>().runAction(kFlash.once());
    effect.after(kMarkSeconds, [&effect, item = m_cells[cell]] {
        item->setState(GameItem::State::Selected);
        AudioMgr::getInstance().playSHZ_Game1ZhongxianAudio(item->symbol());
        // This ends the node that the callback belongs to, so it comes last.
        effect.removeFromParent();
    });
}

} // namespace shz_game
