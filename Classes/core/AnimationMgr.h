#pragma once

#include "engine/Actions.h"

#include <optional>
#include <string>

/// A request for a cached animation: `{.name = "bomb_key", .delay = 0.1f}`.
struct tagAnimationParam {
    std::string name;
    /// Whether the next two are written into the cached animation, where they stay for later users.
    bool apply = true;
    /// Seconds per frame.
    float delay = 0;
    /// Whether the sprite gets back the frame that it showed before.
    bool restore = true;
};

/// Builds frame animations from numbered names into the engine's animation cache, and hands out actions for them.
/// A pattern is a printf pattern with one integer.
class AnimationMgr {
public:
    enum class Source { SpriteSheet, LocalFile };

    static AnimationMgr& getInstance();

    /// Frames `first` to `first + count - 1`. Those that the loaded sheets lack are skipped.
    void loadAnimationFromFrame(const std::string& pattern, int first, int count, const std::string& key,
                                Source source = Source::SpriteSheet);
    /// Sheet frames `first` to `end - 1`, at that delay.
    void readAnimation(const std::string& pattern, const std::string& key, int end, float delay, int first = 0);
    void loadAnimationFromFile(const std::string& file);
    void removeCachedAnimation(const std::string& key);

    /// Nothing when the name is not cached.
    std::optional<engine::Action> getAnimate(const tagAnimationParam& request);
    /// Runs the animation on a sprite and then calls `onEnd`. Returns whether the name is cached.
    bool playAnimation(engine::Node& sprite, const tagAnimationParam& request, std::function<void()> onEnd = {});
};
