#pragma once

#include "engine/Sprite.h"

/// A player's head picture: one of the built-in ones, or the custom picture in the hall data manager's cache.
class HeaderRequest : public engine::Sprite {
public:
    static std::shared_ptr<HeaderRequest> createwithFaceID(uint16_t faceId, uint16_t customFaceId, uint32_t userId,
                                                           uint8_t gender);
    /// For the own player after a WeChat or channel login. Shows a placeholder until the picture has arrived, which
    /// is then also uploaded as the player's custom picture.
    static std::shared_ptr<HeaderRequest> createwithUrl(const std::string& url, uint32_t userId);
    /// The own player's picture, by whichever of the two ways the login calls for.
    static std::shared_ptr<HeaderRequest> createOwn();

    /// The file of a built-in picture.
    static std::string builtInPicture(uint16_t faceId, uint8_t gender);

    HeaderRequest(uint32_t userId, engine::SpriteFrame picture);

    /// Scales this picture, and any that replaces it, to that width.
    void setHeadSize(float size);
    /// The listener does not keep touches from the nodes below.
    void enableTouch(bool on, std::function<bool(const engine::Touch&)> began = {},
                     std::function<void(const engine::Touch&)> ended = {});
    /// From now on swaps in the user's custom picture whenever one is announced.
    void addCusEvent();

private:
    uint32_t m_userId;
    float m_headSize;
    engine::Token m_faceEvent;
};
