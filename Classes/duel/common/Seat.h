#pragma once

#include "core/Records.h"
#include "duel/common/CardSprite.h"
#include "engine/ui/Ui.h"

namespace duel {

struct SeatStyle {
    /// From the middle of the panel.
    engine::Vec2 headOffset;
    /// How much narrower than the panel the own name must be.
    int ownNameMargin = 0;
    /// A seat that is shown keeps its user until that one has left.
    bool keepsUser = false;
};

/// One of the five places of a table: its panel, its card area and its chat bubble, which the layout owns.
class Seat {
public:
    /// Seat 0 is the own one.
    Seat(engine::Node& root, int index, const SeatStyle& style);

    int index() const { return m_index; }
    engine::Node& panel() const { return *m_panel; }
    engine::Node& cardArea() const { return *m_cardArea; }
    /// A child of the panel, like "bankImg".
    engine::Node& part(std::string_view name) const { return engine::ui::get(*m_panel, name); }
    /// The middle of such a child, in the world.
    engine::Vec2 placeOf(std::string_view name) const { return part(name).worldBox().center(); }

    /// Null while the seat is empty.
    const UserPtr& user() const { return m_user; }
    /// The nick name, unless the room hides it.
    std::string shownName() const;
    void seatUser(const UserPtr& user, int nameMargin);
    void clear();
    void showGold(int64_t gold) const;
    /// Shows the stake box with that text.
    void showStake(const std::string& text) const;
    void showChat(const tagChatRecord& line) const;

    std::vector<CardSprite*> cards() const;

private:
    /// These two fill the bubble and size it to its content.
    void messageChat(const std::string& text) const;
    void messageBrow(uint32_t index) const;

    int m_index;
    engine::Vec2 m_headOffset;
    engine::Node* m_panel;
    engine::Node* m_cardArea;
    engine::Node* m_bubble;
    UserPtr m_user;
};

} // namespace duel
