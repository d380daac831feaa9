#pragma once

#include "core/UIBase.h"
#include "lobby/tables/PlazaTraits.h"

namespace engine::ui {
class TableView;
}

namespace lobby {

/// A table game's rooms as columns of two cards, with their online counts kept fresh.
class RoomListLayer : public UILayer {
public:
    /// The cards report to `notify`.
    RoomListLayer(const RoomItemStyle& style, UILayer& notify);

    /// Showing it also brings the cards up to date.
    void show(bool shown);

private:
    void tableCellAtIndex(engine::Node& cell, size_t column);

    const RoomItemStyle& m_style;
    UILayer& m_notify;
    engine::ui::TableView* m_view = nullptr;
};

} // namespace lobby
