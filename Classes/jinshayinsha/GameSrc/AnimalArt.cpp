/*
 * Loads the animals' sheets and animations and hands out still pictures and one-loop actions from
 * them. One clip table drives loading, unloading and lookup, with an animal's number as its index.
 * The token has to outlive the use of the animations, because its end removes them from the cache.
 */
#include "jinshayinsha/GameSrc/AnimalArt.h"

#include "core/AnimationMgr.h"
#include "engine/Caches.h"
#include "engine/Text.h"

using namespace engine;

namespace jsys_game {
namespace {

struct Clip {
    const char* key;
    const char* pattern;
    int frames;
};

/// The animals in their order, then the bonus and the coin.
constexpr std::array<Clip, 12> kClips{{
    {"SHIZI_ANIMATION_KEY", "Animals/shizi%d.png", 4},
    {"XIONGMAO_ANIMATION_KEY", "Animals/xiongmao%d.png", 7},
    {"HOUZI_ANIMATION_KEY", "Animals/houzi%d.png", 4},
    {"TUZI_ANIMATION_KEY", "Animals/tuzi%d.png", 3},
    {"LAOYING_ANIMATION_KEY", "Animals/laoying%d.png", 5},
    {"KONGQUE_ANIMATION_KEY", "Animals/kongque%d.png", 3},
    {"GEZI_ANIMATION_KEY", "Animals/gezi%d.png", 8},
    {"YANZI_ANIMATION_KEY", "Animals/yanzi%d.png", 5},
    {"YINSHA_ANIMATION_KEY", "Animals/yinsha%d.png", 10},
    {"JINSHA_ANIMATION_KEY", "Animals/jinsha%d.png", 10},
    {"CAIJIN_ANIMATION_KEY", "Animals/caijin%d.png", 8},
    {"JINBI_ANIMATION_KEY", "Animals/jinbi%d.png", 12},
}};
// Index 10 is the bonus here, though as an area the same number is the birds' group, so only a
// single animal's area may pick a clip.
constexpr size_t kBonusClip = 10;
constexpr size_t kCoinClip = 11;
constexpr float kFrameSeconds = 0.1F;
constexpr std::array kSheets{"GameRes/lottery/Animals1.plist", "GameRes/lottery/Animals2.plist"};

Action play(size_t clip)
{
    // A clip that is not cached becomes a pause of 0.1 seconds, so sequences and endless loops
    // built on it still take time.
    return AnimationMgr::getInstance()
        .getAnimate({.name = kClips[clip].key, .delay = kFrameSeconds})
        .value_or(act::delay(kFrameSeconds));
}

} // namespace

Token loadAnimalArt()
{
    for (const char* sheet : kSheets)
        frames().addSheet(sheet);
    for (const Clip& clip : kClips)
        AnimationMgr::getInstance().loadAnimationFromFrame(clip.pattern, 0, clip.frames, clip.key);
    // Unloading goes in the reverse order of loading, and the textures come last, once the sheets
    // no longer use them.
    return Token([] {
        for (const Clip& clip : kClips)
            AnimationMgr::getInstance().removeCachedAnimation(clip.key);
        for (const char* sheet : kSheets)
            frames().removeSheet(sheet);
        textures().removeUnused();
    });
}

std::string stillPicture(Animal animal)
{
    // Frames count from 0, so the lion with its 4 frames stands still as shizi3.png.
    const Clip& clip = kClips[areaOf(animal)];
    return format(clip.pattern, clip.frames - 1);
}

Action animalAnimation(Animal animal)
{
    return play(areaOf(animal));
}

Action bonusAnimation()
{
    return play(kBonusClip);
}

Action coinAnimation()
{
    return play(kCoinClip);
}

std::string multiplierText(int64_t multiplier)
{
    return "/" + std::to_string(multiplier);
}

} // namespace jsys_game
