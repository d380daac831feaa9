#pragma once

#include "lobby/Navigation.h"

namespace lobby {

/// Takes the desk list's place in a room that seats its players itself: one button asks for a seat, the other leaves.
class DistributeLayer : public engine::Layer {
public:
    /// Whether the wait pop-up covers the request.
    enum class Wait { Silently, BehindPopUp };

    static ScenePtr createScene(Wait wait) { return sceneWith<DistributeLayer>(wait); }

    explicit DistributeLayer(Wait wait);
};

} // namespace lobby
