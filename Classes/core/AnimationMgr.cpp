/*
 * Fills the engine's shared animation cache under string keys and turns cached entries into
 * actions. An animation must be loaded under its key before it can be played; a request for an
 * unknown key gives an empty result.
 */
#include "core/AnimationMgr.h"

#include "engine/Caches.h"
#include "engine/Node.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

using namespace engine;

namespace {

Animation collectFrames(const std::string& pattern, int first, int end, AnimationMgr::Source source)
{
    Animation animation;
    // `end` is not included: 1 and 4 try the numbers 1, 2 and 3. Names without a frame are
    // skipped, so the animation can come out shorter or empty.
    for (int index = first; index < end; ++index) {
        const std::string name = format(pattern.c_str(), index);
        if (auto frame = source == AnimationMgr::Source::SpriteSheet ? frames().find(name) : picture(name))
            animation.frames.push_back(std::move(frame));
    }
    return animation;
}

} // namespace

AnimationMgr& AnimationMgr::getInstance()
{
    return service<AnimationMgr>();
}

void AnimationMgr::loadAnimationFromFrame(const std::string& pattern, int first, int count, const std::string& key,
                                          Source source)
{
    // Takes a count where readAnimation takes an end: first 5 and count 3 ask for 5, 6 and 7.
    animations().add(key, collectFrames(pattern, first, first + count, source));
}

void AnimationMgr::readAnimation(const std::string& pattern, const std::string& key, int end, float delay, int first)
{
    Animation animation = collectFrames(pattern, first, end, Source::SpriteSheet);
    animation.delayPerFrame = delay;
    animations().add(key, std::move(animation));
}

void AnimationMgr::loadAnimationFromFile(const std::string& file)
{
    animations().addFile(file);
}

void AnimationMgr::removeCachedAnimation(const std::string& key)
{
    animations().remove(key);
}

std::optional<Action> AnimationMgr::getAnimate(const tagAnimationParam& request)
{
    Animation* animation = animations().find(request.name);
    if (!animation)
        return std::nullopt;
    if (request.apply) {
        // Written into the cached animation itself, so later requests without `apply` keep these
        // settings.
        animation->delayPerFrame = request.delay;
        animation->restoresFrame = request.restore;
    }
    return act::animate(*animation);
}

// Returns false when the name is not cached. The sprite is then left alone and onEnd is never
// called, so a caller that waits for it must check the result.
bool AnimationMgr::playAnimation(Node& sprite, const tagAnimationParam& request, std::function<void()> onEnd)
{
    const auto animate = getAnimate(request);
    if (animate)
        sprite.runAction(onEnd ? act::sequence(*animate, act::call(std::move(onEnd))) : *animate);
    return animate.has_value();
}
