/*
 * Puts the backdrop below the base class's widgets and adds the layer behind content(), which must
 * not be called before init.
 */
#include "lobby/LobbyFrame.h"

#include "engine/Sprite.h"

namespace lobby {

void LobbyFrame::init()
{
    addAt<engine::Sprite>({.position = size().center(), .z = -1}, "lobby_back.jpg");
    CommonPlazaLayer::init();
    m_content = &addAt<engine::Layer>({.z = kListOrder});
}

} // namespace lobby
