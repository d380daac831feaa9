/*
 * Shows a single tip picture from a layout file; it starts hidden, and a new picture replaces the
 * last.
 */
#include "table/bull/GameEffectLayer.h"

#include "engine/ui/Layout.h"

namespace bull {

using namespace engine;

GameEffectLayer::GameEffectLayer()
    : m_tip(ui::get<Sprite>(ui::addLayout(*this, "game/GameEffectLayer.csb"), "game_tip"))
{
    reSet();
}

void GameEffectLayer::showGameTip(const std::string& picture)
{
    m_tip.setPicture(picture);
    m_tip.setVisible(true);
}

} // namespace bull
