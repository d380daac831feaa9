#pragma once

#include "core/Records.h"
#include "engine/ui/ListView.h"

// Small things that several panels of the wheel tables do to their widgets.
namespace table::wheel {

constexpr int kTagHead = 30;

/// White and touchable, or grey and untouchable.
void setUsable(engine::ui::Widget& widget, bool usable);
void toggleShown(engine::Node& node);

/// Puts the user's head in the middle of a frame, `margin` narrower than it, in place of an earlier one.
void showHead(engine::Node& frame, const UserData& user, float margin, int tag = kTagHead);

/// Where the parts of a row of a user list lie. The head is centred on its point; the others start at theirs.
struct RowStyle {
    engine::Vec2 head;
    float headMargin = 0;
    engine::Vec2 name;
    engine::Vec2 coin;
    engine::Vec2 gold;
    int goldWidth = 0;
};

/// Tags the row with the user's id and gives it head, name and gold.
void fillRow(engine::Node& row, const RowStyle& style, const UserData& user, int64_t gold);
void setRowGold(engine::Node& row, const RowStyle& style, int64_t gold);
std::optional<size_t> findRow(const engine::ui::ListView& list, uint32_t userId);
/// Returns whether the user had a row.
bool removeRow(engine::ui::ListView& list, uint32_t userId);

} // namespace table::wheel
