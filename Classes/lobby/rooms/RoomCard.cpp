/*
 * Builds a room's button from its style: the picture, the decals, then three rows of figures, with
 * picture names derived from the room's grade. Plain cards and those with units differ in where
 * positions are measured from and in the look of their text. Only the online label is kept, since
 * updateOnlineShow rewrites it while the other figures stay as built.
 */
#include "lobby/rooms/RoomCard.h"

#include "engine/Text.h"

using namespace engine;

namespace lobby {
namespace {

// Indexes both kRows and the style's rows, so all three must keep the same order.
enum Row : size_t { kCellScore, kMinimum, kOnline };

struct RowLooks {
    const char* plainCaption;
    const char* caption;
    const char* unit;
    Color color;
};

constexpr RowLooks kRows[] = {
    {"底分:", "倍数:", "倍", {179, 124, 77}},
    {"入场:", "入场:", "游戏币", {151, 145, 57}},
    {"在线人数:", "在线人数:", "人", {89, 242, 119}},
};
constexpr Color kPlainFigure{215, 138, 69};
constexpr Color kPlainCaption{93, 199, 230};
constexpr Color kCaption{59, 144, 183};
constexpr float kGapAfterCaption = 2;

// With kGridCardPicture, grade 5 gives 5 % 3 = 2 and so "room_res/bt_room2_0.png".
std::string nameFor(const GradedPicture& picture, const tagGameServer& room)
{
    return format(picture.pattern, picture.number(room.grade));
}

} // namespace

// The base is initialised before m_room, so the room can still be read for the picture's name
// before it is moved.
RoomCard::RoomCard(const RoomCardStyle& style, RoomPtr room)
    : Button(nameFor(style.picture, *room)), m_style(style), m_room(std::move(room))
{
    setTag(m_room->serverId);
    setPressedZoom(false);
    addDecal(style.backing);
    addDecal(style.title);
    addFigure(kCellScore).setText(figureText(kCellScore, m_room->cellScore));
    addFigure(kMinimum).setText(figureText(kMinimum, m_room->minimumScore));
    m_online = &addFigure(kOnline);
    updateOnlineShow(false);
}

void RoomCard::updateOnlineShow(bool firstCountOnly)
{
    const int64_t second = firstCountOnly ? 0 : m_room->secondOnlineCount;
    m_online->setText(figureText(kOnline, m_room->onlineCount + second));
}

void RoomCard::addDecal(const RoomCardStyle::Decal& decal)
{
    // A style without this decal leaves its pattern null.
    if (!decal.picture.pattern)
        return;
    const Vec2 from = decal.fromMiddle ? Vec2(size().width / 2, 0) : origin();
    addAt<Sprite>({.position = from + decal.position}, nameFor(decal.picture, *m_room));
}

// With captions on, figures with units ignore their own x: for captionsAt 176 and a caption 40
// wide, the figure starts at 176 + 40 + 2 = 218. Plain figures keep theirs.
Label& RoomCard::addFigure(size_t row)
{
    Vec2 position = m_style.rows[row];
    if (m_style.captionsAt) {
        const Vec2 left(*m_style.captionsAt, position.y);
        if (isPlain())
            addText(left, kRows[row].plainCaption, kPlainCaption);
        else
            position.x = left.x + addText(left, kRows[row].caption, kCaption).size().width + kGapAfterCaption;
    }
    return addText(position, {}, isPlain() ? kPlainFigure : kRows[row].color);
}

Label& RoomCard::addText(Vec2 position, const std::string& text, Color color)
{
    auto& label = addAt<Label>({.position = origin() + position}, text, isPlain() ? 20 : 18, color);
    label.setBold(true);
    label.setAnchor(kAnchorLeft);
    return label;
}

std::string RoomCard::figureText(size_t row, int64_t value) const
{
    return std::to_string(value) + (isPlain() ? "" : kRows[row].unit);
}

} // namespace lobby
