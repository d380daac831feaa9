/*
 * Runs a feed in which the newest cell lies at distance 0: adding one raises the distances of the
 * older cells, stretches the content to reach the oldest, and slides all cells to their new
 * places.
 */
#include "LibExSrc/LCScrollView.h"

#include "engine/Files.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kSlideAction = 1;
constexpr int kFadePerCell = 25;

void deleteIfWritable(const fs::path& file)
{
    std::error_code error;
    // Links and dots are resolved before the comparison, so a name that leads out of the writable
    // path gives a relative path starting with ".." and its file is kept.
    const fs::path real = fs::canonical(file, error);
    const fs::path inside = real.lexically_relative(fs::canonical(files().writablePath(), error));
    if (!inside.empty() && *inside.begin() != ".." && fs::is_regular_file(real, error))
        fs::remove(real, error);
}

} // namespace

void LCScrollView::setCanMove(bool canMove)
{
    m_canMove = canMove;
    setScrollEnabled(canMove);
}

LCScrollViewType2::LCScrollViewType2(Size viewSize, int maximumCells, ui::Direction direction)
    : LCScrollView(viewSize, direction), m_maximumCells(maximumCells)
{
}

void LCScrollViewType2::addScrollViewCell(const std::shared_ptr<Node>& cell, float spacing, const Action& action)
{
    if (m_maximumCells > 0 && std::ssize(m_cells) > m_maximumCells)
        dropOldest();

    const float length = along(cell->boundingBox().size());
    // With cells 40 long and a spacing of 10, the third cell leaves the distances at 100, 50 and
    // 0.
    for (Cell& older : m_cells)
        older.distance += length + older.spacing;
    m_cells.push_back({cell, spacing});
    content().addChild(cell);
    cell->setPosition(placeOf(*cell, -length));
    cell->runAction(action);

    const Cell& oldest = m_cells.front();
    const float extent = oldest.distance + along(oldest.node->boundingBox().size());
    const bool vertical = direction() == ui::Direction::Vertical;
    setContentSize(vertical ? Size(size().width, extent) : Size(extent, size().height));
    scrollTo(vertical ? maxOffset() : 0);
    slideCells();
}

// Unlike dropOldest, this deletes no files.
void LCScrollViewType2::reSet()
{
    m_cells.clear();
    content().removeAllChildren();
    setContentSize(size());
}

void LCScrollViewType2::dropOldest()
{
    // The deque's entry keeps the node alive, so it must be popped last.
    Node& oldest = *m_cells.front().node;
    deleteIfWritable(oldest.name());
    oldest.removeFromParent();
    m_cells.pop_front();
}

void LCScrollViewType2::slideCells()
{
    int age = int(m_cells.size());
    for (const Cell& cell : m_cells) {
        // Only the tagged slide is stopped; the action given by the caller runs on.
        cell.node->stopAction(kSlideAction);
        cell.node->runAction(act::moveTo(m_moveDuration, placeOf(*cell.node, cell.distance)), kSlideAction);
        // The newest cell has age 1 and opacity 230; the eleventh reaches 0.
        if (m_updateOpacity)
            cell.node->setOpacity(std::max(0, 255 - age * kFadePerCell));
        if (m_autoHide && cell.distance >= along(size()))
            cell.node->setVisible(false);
        --age;
    }
}

Vec2 LCScrollViewType2::placeOf(const Node& node, float distance) const
{
    // This is the anchor's offset within the box. It does not depend on where the cell is now, so
    // a target can be worked out in mid-slide.
    const Vec2 anchored = node.position() - node.boundingBox().origin();
    return anchored + (direction() == ui::Direction::Vertical ? Vec2(0, distance) : Vec2(distance, 0));
}
