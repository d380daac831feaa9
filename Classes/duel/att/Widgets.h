#pragma once

#include "core/Card.h"
#include "engine/Sprite.h"

// The video-poker machine's card and pop-ups.
namespace att_game {

enum class cardType { Face, Back, Held, Fixed };

/// A card whose hold marker a tap toggles while it is `Face` or `Held`.
class AttCardSprite : public engine::Sprite {
public:
    AttCardSprite(Card card, cardType state);

    void updateCardWithData(Card card, cardType state);
    void updateCardType(cardType state) { updateCardWithData(m_card, state); }
    cardType getCardType() const { return m_state; }
    Card getCardData() const { return m_card; }

private:
    void onTouchEnd(engine::Vec2 location);

    engine::Sprite& m_marker;
    Card m_card = kNoCard;
    cardType m_state = cardType::Back;
};

/// The sound settings.
class AttSettingLayer : public engine::Node {
public:
    AttSettingLayer();
};

/// The player's own profile.
class AttUserInfo : public engine::Node {
public:
    AttUserInfo();
};

/// One of the package's "sound" effects, without folder and ending.
void playSound(const std::string& name);

} // namespace att_game
