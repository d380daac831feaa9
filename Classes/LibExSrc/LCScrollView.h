#pragma once

#include "engine/ui/ScrollView.h"

#include <deque>

/// A scroll view that can be frozen.
class LCScrollView : public engine::ui::ScrollView {
public:
    using ScrollView::ScrollView;

    bool getCanMove() const { return m_canMove; }
    void setCanMove(bool canMove);

private:
    bool m_canMove = true;
};

/// A feed: each new cell slides in at the bottom, or the left, and pushes the older ones along.
class LCScrollViewType2 : public LCScrollView {
public:
    /// With a maximum of 0 no cell is ever dropped.
    LCScrollViewType2(engine::Size viewSize, int maximumCells,
                      engine::ui::Direction direction = engine::ui::Direction::Vertical);

    void setMoveDuration(float seconds) { m_moveDuration = seconds; }
    /// Whether cells fade with their age. They do at first.
    void setUpdateOpacity(bool fades) { m_updateOpacity = fades; }
    /// Whether cells that are pushed out of the view are hidden.
    void setAutoHide(bool hides) { m_autoHide = hides; }

    /// The cell also runs `action`. If its name is the path of a file in the writable path, that file is deleted when
    /// the cell is dropped for a newer one.
    void addScrollViewCell(const std::shared_ptr<engine::Node>& cell, float spacing, const engine::Action& action = {});
    void reSet();

private:
    struct Cell {
        std::shared_ptr<engine::Node> node;
        float spacing = 0;
        /// From the feed's start to the cell's near edge, once it has stopped moving.
        float distance = 0;
    };

    void dropOldest();
    void slideCells();
    engine::Vec2 placeOf(const engine::Node& node, float distance) const;

    int m_maximumCells;
    float m_moveDuration = 0.2f;
    bool m_updateOpacity = true;
    bool m_autoHide = false;
    std::deque<Cell> m_cells;
};
