/*
 * Implements the machine's card, which a tap can hold or release, and two pop-ups built from
 * layouts. Every change to a card runs through `updateCardWithData`, which keeps byte, state,
 * picture and hold marker in step. The pop-ups share `loadPopUp` and remove themselves from their
 * parent when closed.
 */
#include "duel/att/Widgets.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "core/HeaderRequest.h"
#include "core/SoundControls.h"
#include "duel/common/CardSprite.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace att_game {

namespace {

/// Loads a pop-up's layout into it; a tap on its cover closes it.
Node& loadPopUp(Node& popUp, const std::string& layout)
{
    popUp.setZOrder(10);
    Node& root = ui::addLayout(popUp, layout);
    // The cover is part of the pop-up's own layout, so the captured reference is good for as long
    // as the button can be tapped.
    ui::onClick(root, "coverBtn", [&popUp] { popUp.removeFromParent(); });
    return root;
}

} // namespace

void playSound(const std::string& name)
{
    AudioMgr::getInstance().playEffect("sound/" + name + ".wav");
}

AttCardSprite::AttCardSprite(Card card, cardType state)
    : m_marker(addAt<Sprite>({.name = "retainImage"}, "attRes/CT_BAOLIU.png"))
{
    // The picture has to be set before the marker is centred, because the sprite's size comes from
    // it.
    updateCardWithData(card, state);
    m_marker.setPosition(size().center());
    setTouchListener({.ended = [this](const Touch& touch) { onTouchEnd(touch.location); }, .swallows = false});
}

void AttCardSprite::updateCardWithData(Card card, cardType state)
{
    m_card = card;
    m_state = state;
    // Only the picture changes for a card that lies face down. `m_card` keeps the real byte, so
    // `updateCardType` can turn it up later.
    setFrame(duel::cardFrame("attRes/GAME_CARD.PNG", state == cardType::Back ? duel::kSheetBack : card));
    m_marker.setVisible(state == cardType::Held);
}

void AttCardSprite::onTouchEnd(Vec2 location)
{
    // The listener does not swallow touches, so the card checks for itself whether this one ended
    // on it.
    if (!hitTest(location))
        return;
    // `Back` and `Fixed` match neither branch, so a tap leaves such cards alone.
    if (m_state == cardType::Face) {
        updateCardType(cardType::Held);
        playSound("HELDCARD");
    } else if (m_state == cardType::Held) {
        updateCardType(cardType::Face);
    }
}

AttSettingLayer::AttSettingLayer()
{
    Node& root = loadPopUp(*this, "attCsb/AttSetLayer.csb");
    ui::onClick(root, "Button_close", [this] { removeFromParent(); });
    auto& sound = add<SoundControls>();
    sound.bindSlider(SoundControls::Channel::Music, ui::get<ui::Slider>(root, "Slider_music"));
    sound.bindSlider(SoundControls::Channel::Effects, ui::get<ui::Slider>(root, "Slider_effect"));
    sound.bindMuteBox(ui::get<ui::CheckBox>(root, "CheckBox_sound"));
}

AttUserInfo::AttUserInfo()
{
    // The values are read once, so an open profile does not follow later changes.
    const auto& hall = HallDataMgr::getInstance();
    Node& panel = ui::get(loadPopUp(*this, "attCsb/AttUserInfo.csb"), "userInfoBg");
    ui::setText(panel, "nickName", hall.nickName);
    ui::setText(panel, "IDName", std::to_string(hall.gameId));
    ui::setText(panel, "gold", std::to_string(hall.gold));
    ui::setText(panel, "Ingot", std::to_string(hall.ingot));
    // The layout's node only lends its width and position to the head that is added.
    const Node& place = ui::get(panel, "headImage");
    auto& head = panel.addChild(HeaderRequest::createOwn());
    head.setHeadSize(place.size().width);
    head.setPosition(place.position());
}

} // namespace att_game
