/*
 * Shared helpers for heads, list rows and widget states. fillRow builds a row once and tags it
 * with the user's id; findRow and removeRow rely on that tag, and setRowGold relies on the gold
 * label that fillRow adds.
 */
#include "table/betting/wheel/Widgets.h"

#include "core/HeaderRequest.h"
#include "core/TextUtil.h"
#include "engine/Label.h"
#include "table/SeatNode.h"

using namespace engine;

namespace table::wheel {
namespace {

constexpr int kTagGold = 4;
constexpr int kRowFontSize = 16;
constexpr int kRowNameWidth = 150;
constexpr Size kRingSize{40, 40};
constexpr Size kGoldDigit{10, 12};

} // namespace

void setUsable(ui::Widget& widget, bool usable)
{
    widget.setTouchEnabled(usable);
    widget.setColor(usable ? kWhite : kGray);
}

void toggleShown(Node& node)
{
    node.setVisible(!node.isVisible());
}

void showHead(Node& frame, const UserData& user, float margin, int tag)
{
    // Removing by tag makes repeated calls replace the head instead of stacking them. A frame 100
    // wide with a margin of 13 gets a head of 87.
    frame.removeChildByTag(tag);
    frame.addChild(makeHead(user, frame.size().width - margin), 0, tag).setPosition(frame.size().center());
}

// Adds its parts without removing earlier ones, so a row is to be filled once; later changes of
// gold go through setRowGold.
void fillRow(Node& row, const RowStyle& style, const UserData& user, int64_t gold)
{
    row.setTag(static_cast<int>(user.userId));
    auto& frame = row.addAt<Sprite>({.position = style.head}, "studioUi/dikuang5.png");
    showHead(frame, user, style.headMargin);
    frame.addAt<NineSlice>({.position = frame.size().center(), .z = 1}, "studioUi/dikuang6.png", kRingSize);

    const std::string name = getStringByWidth(user.nickName, kRowFontSize, kRowNameWidth, true);
    row.addAt<Label>({.position = style.name}, name, kRowFontSize).setAnchor(kAnchorLeft);
    row.addAt<Sprite>({.position = style.coin}, "studioUi/tuibao1.png").setAnchor(kAnchorLeft);
    row.addAt<AtlasLabel>({.position = style.gold, .tag = kTagGold}, "", "studioUi/shuzi1.png", kGoldDigit, '/')
        .setAnchor(kAnchorLeft);
    // Only now is there a label with kTagGold to write to; it was created empty just above.
    setRowGold(row, style, gold);
}

// The row must have been through fillRow: the label is used without a null test.
void setRowGold(Node& row, const RowStyle& style, int64_t gold)
{
    row.child<AtlasLabel>(kTagGold)->setText(
        getStringByWidth(std::to_string(gold), kRowFontSize, style.goldWidth, true, '/'));
}

std::optional<size_t> findRow(const ui::ListView& list, uint32_t userId)
{
    for (size_t index = 0; index < list.itemCount(); ++index) {
        // The id is cast just as in fillRow, so ids too large for an int still match: 4294967295
        // becomes -1 on both sides.
        if (list.item(index)->tag() == static_cast<int>(userId))
            return index;
    }
    return std::nullopt;
}

bool removeRow(ui::ListView& list, uint32_t userId)
{
    const auto index = findRow(list, userId);
    if (index)
        list.removeItem(*index);
    return index.has_value();
}

} // namespace table::wheel
