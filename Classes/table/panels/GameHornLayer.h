#pragma once

#include "engine/Node.h"

namespace table {

enum class HornKind : uint16_t { Small = 18, Big = 19 };

/// Has the room show a line to everybody. The server charges for it.
void sendHorn(HornKind kind, const std::string& text);

} // namespace table

namespace wxhh_game {

/// The five-suit table's editor for a loudspeaker message. It removes itself.
class GameHornLayer : public engine::Layer {
private:
    void init() override;
    void choose(table::HornKind kind);
    void send();

    table::HornKind m_kind = table::HornKind::Big;
    /// Lasts a moment longer than the typing, so that the touch which ends that does not close the editor as well.
    bool m_editing = false;
};

} // namespace wxhh_game
