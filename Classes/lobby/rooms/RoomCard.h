#pragma once

#include "engine/ui/Button.h"
#include "lobby/rooms/RoomListTraits.h"

namespace lobby {

/// One room of a room list: its picture and title, its stakes and how many play there. Its tag is the server id.
class RoomCard : public engine::ui::Button {
public:
    RoomCard(const RoomCardStyle& style, RoomPtr room);

    /// Shows the room's present counts: their sum, or the first alone.
    void updateOnlineShow(bool firstCountOnly);

private:
    bool isPlain() const { return m_style.figures == RoomCardStyle::Figures::Plain; }
    engine::Vec2 origin() const { return isPlain() ? size().center() : engine::Vec2(); }
    void addDecal(const RoomCardStyle::Decal& decal);
    engine::Label& addFigure(size_t row);
    engine::Label& addText(engine::Vec2 position, const std::string& text, engine::Color color);
    std::string figureText(size_t row, int64_t value) const;

    const RoomCardStyle& m_style;
    RoomPtr m_room;
    engine::Label* m_online = nullptr;
};

} // namespace lobby
