/*
 * Builds the rows of the chat panel and stacks them in a scrolling list. A `ChatItem` first takes
 * an estimated height, then adds its text or face and, if the sender is known, a name tag above
 * it. `reloadData` relies on the final sizes of the rows, so they must be complete when they are
 * handed over.
 */
#include "table/ChatTableView.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "LibExSrc/ClipText.h"
#include "core/CUtilEx.h"
#include "engine/ui/Button.h"
#include "table/ChatReader.h"

namespace table {
namespace {

using namespace engine;

constexpr int kFontSize = 25;
constexpr int kTextWidth = 490;
constexpr Size kNameSize{200, 25};
constexpr float kGapAboveText = 2;
constexpr float kFaceCell = 48;
constexpr int kFaceColumns = 10;
constexpr Size kFacePage{500, 200};

/// A row is `oneLine` high, or `wrapped` and a line more for each full width of text.
float rowHeight(const std::string& text, int oneLine, int wrapped)
{
    constexpr int kEstimateFontSize = 28;
    constexpr int kLineHeight = 30;
    int width = 0;
    CUtilEx::parseUTF8Helper(text, kEstimateFontSize, width);
    // A chat text 1200 wide holds two full widths of 490, so its row is 30 * 2 + 80 = 140 high. A
    // width of exactly 490 still counts as one line and gives 60.
    return static_cast<float>(width > kTextWidth ? kLineHeight * (width / kTextWidth) + wrapped : oneLine);
}

float rowHeight(const tagChatRecord& line)
{
    return line.kind == tagChatRecord::Kind::Face ? 80 : rowHeight(line.text, 60, 80);
}

} // namespace

ChatItem::ChatItem(const ChatTraits& traits, float height)
{
    setName("chat_item");
    setSize({traits.rowWidth, height});
    addAt<Sprite>({.position = {traits.rowWidth / 2, 0}}, traits.separator).setRotation(90);
}

ChatItem::ChatItem(const ChatTraits& traits, const std::string& phrase) : ChatItem(traits, rowHeight(phrase, 40, 45))
{
    addText(phrase, kWhite);
}

ChatItem::ChatItem(const ChatTraits& traits, const tagChatRecord& line) : ChatItem(traits, rowHeight(line))
{
    const UserPtr sender = HallDataMgr::getInstance().getUserData(line.userId);
    const float middle = traits.rowWidth / 2;
    float height = kFaceCell;
    // A text's tag keeps a small gap above it; a face's tag sits right on its cell.
    float gap = 0;
    if (line.kind == tagChatRecord::Kind::Face) {
        addAt<Sprite>({.position = {middle - 180, 25}}, faceFrameName(static_cast<int>(line.faceNumber)));
    } else {
        height = addText(line.text, sender ? kBlack : kWhite);
        gap = kGapAboveText;
    }
    if (!sender)
        return;

    auto& name = addAt<ClipText>({.position = {middle - 250, height + gap + kNameSize.height / 2}, .name = "sender"},
                                 kNameSize, sender->nickName, kFontSize);
    name.setAnchorPoint(kAnchorLeft);
    name.setTextColor(traits.nameColor);
    // The row's height was only estimated, so it grows if the real label and the tag need more. A
    // face needs 48 + 25 + 4 = 77 and keeps its 80.
    setSize({traits.rowWidth, std::max(size().height, height + kNameSize.height + 4)});
}

float ChatItem::addText(const std::string& text, Color color)
{
    // The label is centred by the row's size, which the delegated constructor has already set.
    auto& label = addAt<Label>({.position = {size().width / 2, 3}}, text, kFontSize, color);
    // The text wraps at this width, so it must be set before the height is read below.
    label.setDimensions({kTextWidth, 0});
    label.setAlignment(Align::Left);
    label.setAnchor(kAnchorBottom);
    return label.size().height;
}

BrowPanel::BrowPanel(const ChatTraits& traits, int firstFace, const std::function<void(int)>& onFace)
{
    setSize(kFacePage);
    add<Sprite>(traits.facePage).setAnchor(kAnchorBottomLeft);
    for (int place = 0; place < kFaces; ++place) {
        const int face = firstFace + place;
        // Rows count upwards from the bottom, so the integer division is done on the reversed
        // place. Place 0 falls in column 0 of row 3, centred at (24, 168), and place 39 in column
        // 9 of row 0.
        const Vec2 cell{place % kFaceColumns, (kFaces - 1 - place) / kFaceColumns};
        const Place at{.position = (cell + kAnchorCenter) * kFaceCell, .tag = face, .name = faceFrameName(face)};
        addAt<ui::Button>(at, faceFrameName(face)).onClick([onFace, face] { onFace(face); });
    }
}

void ChatTableView::reloadData(const std::vector<std::shared_ptr<Node>>& rows)
{
    content().removeAllChildren();
    float height = 0;
    for (const auto& row : rows)
        height += row->size().height;
    setContentSize({size().width, height});

    // If the content is taller than the rows, the gap is left below them: rows of 120 in a content
    // of 210 start at 90 and end at the top edge.
    float y = content().size().height - height;
    // The first row lies lowest and the last one on top, so callers pass the rows from the bottom
    // up.
    for (const auto& row : rows) {
        row->setAnchor(kAnchorBottomLeft);
        row->setPosition({0, y});
        y += content().addChild(row).size().height;
    }
    scrollToStart();
}

} // namespace table
