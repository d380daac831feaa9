#pragma once

#include "engine/Node.h"

#include <functional>

namespace lobby {

using ScenePtr = std::shared_ptr<engine::Scene>;

/// The tag of a lobby layer in its scene.
constexpr int kLobbyLayerTag = 1;

/// A new scene that holds one layer.
template <class Layer, class... Args>
ScenePtr sceneWith(const Args&... args)
{
    auto scene = engine::make<engine::Scene>();
    scene->add<Layer>(args...).setTag(kLobbyLayerTag);
    return scene;
}

/// The change between a game's lobby screens, and from its table back to them.
void fadeTo(ScenePtr scene);

/// Leaves the room, and fades to the current game's room list.
void returnToRoomList();

/// Takes the current game's folders off the search paths, so that the next game never shows its pictures.
void removeGameFolders();
/// Drops the sheets' frames, and the cached pictures that nothing uses.
void purgeCaches();
/// Empties the animation, texture and frame caches.
void clearRes();

} // namespace lobby
