#pragma once

#include "PublicSrc/CommonPlazaLayer.h"

namespace lobby {

/// What every lobby screen stands in: the game's backdrop and the hall's header bar.
class LobbyFrame : public hall::CommonPlazaLayer {
public:
    /// Where a lobby puts its lists and buttons: over the bar, and under the hall's screens that open from it.
    engine::Node& content() const { return *m_content; }

protected:
    void init() override;

private:
    engine::Node* m_content = nullptr;
};

} // namespace lobby
