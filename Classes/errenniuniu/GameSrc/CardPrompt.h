#pragma once

#include "core/Card.h"
#include "engine/Label.h"

#include <span>

namespace ernn_game {

/// Writes the point values of the raised cards, and the type that they make, on a node of the layout.
class CardPrompt {
public:
    explicit CardPrompt(engine::Node& sprite);

    /// Forgets the raised cards and hides the prompt.
    void setHand(std::span<const Card> hand);
    /// It holds four values at most.
    void add(Card raised);
    void remove(Card lowered);

private:
    void refresh();

    engine::Node& m_sprite;
    std::array<engine::Label*, 3> m_numbers{};
    engine::Label& m_type;
    std::vector<Card> m_hand;
    std::vector<uint8_t> m_values;
};

} // namespace ernn_game
