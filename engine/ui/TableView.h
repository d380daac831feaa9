#pragma once

#include "engine/ui/ScrollView.h"

#include <map>

namespace engine::ui {

/// A scroll view over any number of equal cells, of which only those in sight exist. It bounces, and is empty until
/// `reloadData`.
class TableView : public ScrollView {
public:
    struct Source {
        Size cellSize;
        std::function<size_t()> count;
        /// Fills a new, empty cell of `cellSize`, whose tag is its index.
        std::function<void(Node& cell, size_t index)> fill;
        /// A tap on a cell. May be empty.
        std::function<void(Node& cell, size_t index)> touched;
        /// For a vertical table: cell 0 is the lowest instead of the highest.
        bool bottomUp = false;
    };

    TableView(Size size, Direction direction, Source source);

    /// Asks for the count again and rebuilds the cells in sight. The scroll offset stays as far as it can.
    void reloadData();
    size_t cellCount() const { return m_count; }
    /// Null while the cell is out of sight.
    Node* cellAt(size_t index) const;
    void scrollToCell(size_t index);

protected:
    void scrolled() override;
    void clicked() override;

private:
    /// Maps an index to its place counted from the top or left, and back.
    size_t mirrored(size_t index) const { return m_source.bottomUp ? m_count - 1 - index : index; }
    Vec2 cornerOf(size_t place) const;

    Source m_source;
    size_t m_count = 0;
    std::map<size_t, std::shared_ptr<Node>> m_cells;
};

} // namespace engine::ui
