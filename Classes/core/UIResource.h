#pragma once

#include <string>
#include <vector>

/// One file that a scene wants loaded before it is built, and freed after it.
struct tagUIResourceParam {
    enum class Kind { Texture, Effect, Music };

    std::string file;
    /// Set when the texture is a sprite sheet.
    std::string plist;
    Kind kind = Kind::Texture;

    static tagUIResourceParam picture(std::string file) { return {std::move(file)}; }
    /// sheet("game/game") is game/game.png with game/game.plist.
    static tagUIResourceParam sheet(const std::string& stem) { return {stem + ".png", stem + ".plist"}; }
    static tagUIResourceParam effect(std::string file) { return {std::move(file), {}, Kind::Effect}; }
    static tagUIResourceParam music(std::string file) { return {std::move(file), {}, Kind::Music}; }
};

using UIResourceList = std::vector<tagUIResourceParam>;

/// Marks the screens whose classes may offer a static `uiAsynLoadResource` and `uiUnloadResource`, each giving a
/// UIResourceList.
class UIResourceInterface {};
