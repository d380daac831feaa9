/*
 * Gives the machine's screens their common base: it loads the layout, shows figures, runs sprite
 * animations and closes the scene. The constructor shows the hall's gold at once, and later
 * amounts go through showFigure, which resets and refits the label each time.
 */
#include "ShuiHuZhuan/GameSrc/MachineLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/LabelFit.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/ui/Ui.h"

namespace shz_game {

using namespace engine;

Action Clip::once() const
{
    return act::animate(numberedAnimation(std::string("shz_res/") + pattern, first, last, frameSeconds));
}

MachineLayer::MachineLayer(const std::string& layout)
{
    ui::addLayout(*this, layout);
    showGold(HallDataMgr::getInstance().gold);
}

void MachineLayer::showGold(int64_t gold)
{
    m_gold = gold;
    showFigure("Text_Coins", gold);
}

Node& MachineLayer::node(std::string_view path)
{
    return ui::get(*this, path);
}

void MachineLayer::showFigure(std::string_view name, int64_t value)
{
    constexpr float kWidestFigure = 130;
    auto& figure = ui::get<AtlasLabel>(*this, name);
    figure.setText(std::to_string(value));
    // The label may still have the scale of a longer figure, so the fit starts from full size.
    figure.setScale(1);
    Labellengthdeal(figure, kWidestFigure);
}

Node& MachineLayer::play(const std::string& name, const Action& action)
{
    Node& sprite = node(name + "/Sprite_1");
    sprite.stopAllActions();
    sprite.runAction(action);
    return sprite;
}

void MachineLayer::close()
{
    // Pops nothing unless this layer's own scene is on top.
    if (director().topScene() == parent())
        director().popScene();
}

} // namespace shz_game
