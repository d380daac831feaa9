/*
 * Keeps nodes just for the cells that overlap the view. `reloadData` drops them, asks for the
 * count and resizes the content, which leads to `scrolled`; that method also runs after each
 * movement, removing cells that left and filling new ones. Cells are stored by index but laid out
 * by place, and `mirrored` converts between the two.
 */
#include "engine/ui/TableView.h"

namespace engine::ui {

TableView::TableView(Size size, Direction direction, Source source)
    : ScrollView(size, direction), m_source(std::move(source))
{
    setBounce(true);
}

void TableView::reloadData()
{
    for (const auto& [index, cell] : std::exchange(m_cells, {}))
        cell->removeFromParent();
    // A cell length of 0 counts as no cells, which keeps `scrolled` from dividing by it.
    m_count = m_source.count && along(m_source.cellSize) > 0 ? m_source.count() : 0;
    const float length = along(m_source.cellSize) * static_cast<float>(m_count);
    setContentSize(direction() == Direction::Vertical ? Size(0, length) : Size(length, 0));
}

Node* TableView::cellAt(size_t index) const
{
    const auto found = m_cells.find(index);
    return found != m_cells.end() ? found->second.get() : nullptr;
}

void TableView::scrollToCell(size_t index)
{
    if (index < m_count)
        scrollTo(along(m_source.cellSize) * static_cast<float>(mirrored(index)));
}

Vec2 TableView::cornerOf(size_t place) const
{
    const float start = along(m_source.cellSize) * static_cast<float>(place);
    if (direction() == Direction::Horizontal)
        return {start, 0};
    // Places count from the top while y points up: in content 1000 high, place 0 of cells 100 high
    // lies at 900.
    return {0, content().size().height - start - m_source.cellSize.height};
}

void TableView::scrolled()
{
    if (m_count == 0)
        return;
    const float cellLength = along(m_source.cellSize);
    // At offset 150 in a view 300 long, cells 100 long give places 1 up to, but not including, 5.
    const auto first = static_cast<size_t>(std::max(0.0f, offset() / cellLength));
    const auto end =
        std::min(m_count, static_cast<size_t>(std::max(0.0f, std::ceil((offset() + along(size())) / cellLength))));

    std::erase_if(m_cells, [&](const auto& entry) {
        const size_t place = mirrored(entry.first);
        const bool outOfSight = place < first || place >= end;
        if (outOfSight)
            entry.second->removeFromParent();
        return outOfSight;
    });

    for (size_t place = first; place < end; ++place) {
        const size_t index = mirrored(place);
        if (Node* cell = cellAt(index)) {
            // Resizing the view can change the content's height, and with it the corners.
            cell->setPosition(cornerOf(place));
            continue;
        }
        // The data may have shrunk since the last reload.
        if (index >= m_source.count())
            continue;
        Node& cell = content().addAt(
            {.position = cornerOf(place), .z = static_cast<int>(place), .tag = static_cast<int>(index)});
        cell.setSize(m_source.cellSize);
        // Stored before `fill` runs, so `cellAt` already finds it.
        m_cells[index] = cell.shared_from_this();
        notify(m_source.fill, std::ref(cell), index);
    }
}

void TableView::clicked()
{
    const auto hit =
        std::ranges::find_if(m_cells, [this](const auto& entry) { return entry.second->hitTest(touch().location); });
    if (hit == m_cells.end())
        return;
    // Copied, so the cell outlives its map entry if the handler reloads the table.
    const auto [index, cell] = *hit;
    if (index < m_source.count())
        notify(m_source.touched, std::ref(*cell), index);
}

} // namespace engine::ui
