/*
 * Loads a title's pictures into the shared caches and takes them out again. The TitleResources
 * constructor loads scenery, sheets, single textures and fish animations in turn, and records the
 * frames and sheets it adds so that the destructor can remove them by name. Fish pictures are cut
 * into grid cells and cached as animations, under names built by the same functions for loading
 * and removal. Paths go through gettexturefullpath2, which puts them in the title's folder.
 */
#include "fishing/objects/Resources.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "engine/Caches.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "fishing/threads/Sync.h"

namespace lkpy_game {

using namespace engine;

namespace {

constexpr size_t kLongestPath = 127;
constexpr int kBackgrounds = 3;
constexpr Chair kBulletColours = 10;
constexpr Size kDishSize{120, 120};
constexpr float kSlowFrameSeconds = 0.15F;
constexpr float kQuickFrameSeconds = 0.1F;
constexpr int kFewestQuickFrames = 16;

constexpr const char* kSheets[] = {"cannon/cannon", "coin/coin1",           "coin/coin2",
                                   "prize/prize",   "lock_fish/lock_fish1", "lock_fish/lock_fish2"};
// With "images/" in front and ".png" behind, these names become the keys for texture(), such as
// "images/prize/bingo.png".
constexpr const char* kTextures[] = {
    "prize/bingo",         "net/net2",   "net/net3",      "net/net4",       "Fishs/dish",
    "Fishs/halo",          "message_bg", "gui/selfinfo",  "jettons/jetton", "jettons/jetton_bgc1",
    "jettons/jetton_bgc2", "youHereTop", "youHereBottom", "youHereLeft",    "youHereRight"};

/// A new table can be built while the old one is still on stage, and the old one must then leave the caches alone.
struct CacheOwner {
    // The instance that was constructed last. It is only compared with, never followed, so it may
    // outlive its object.
    const TitleResources* resources = nullptr;
};

// The grid follows from the sizes: a sheet of 512 by 256 with cells of 128 by 128 has 4 columns
// and 2 rows. Kinds count from 0 but files from 1, so kind 0 reads fish1.png.
void loadFishSheet(const char* filePattern, FishKind kind, const FishSheet& grid, const std::string& name, float delay)
{
    AnimateLoader::readAnimationbyfilename(gettexturefullpath2(format(filePattern, kind + 1)), grid.cell,
                                           static_cast<int>(grid.sheet.width / grid.cell.width),
                                           static_cast<int>(grid.sheet.height / grid.cell.height), name, delay,
                                           grid.frames);
}

void loadFish(FishKind kind, const tagFishData& data)
{
    // A swim of 16 frames takes 1.6 seconds a round, one of 15 frames 2.25 seconds.
    const float delay = data.move.frames >= kFewestQuickFrames ? kQuickFrameSeconds : kSlowFrameSeconds;
    loadFishSheet("images/Fishs/fish%d.png", kind, data.move, swimAnimationName(kind), delay);
    // A kind without death frames must also lose any animation cached under that name, since an
    // older title may have left its own there.
    if (data.die.frames > 0)
        loadFishSheet("images/Fishs/fish%d_d.png", kind, data.die, deathAnimationName(kind), kSlowFrameSeconds);
    else
        animations().remove(deathAnimationName(kind));
}

// A missing frame shortens the animation instead of leaving a gap. Even when no frame is found, an
// empty animation replaces the older one.
void cacheFrames(const std::string& name, int count, float delay, const std::function<std::string(int)>& frameName)
{
    Animation animation{.delayPerFrame = delay};
    for (int i = 0; i < count; ++i) {
        if (SpriteFrame frame = frames().find(frameName(i)))
            animation.frames.push_back(std::move(frame));
    }
    animations().add(name, std::move(animation));
}

} // namespace

std::string gettexturefullpath(const std::string& prefix, const std::string& name)
{
    // A longer path is cut at 127 characters without notice, which can take off its extension.
    return (prefix + name).substr(0, kLongestPath);
}

std::string gettexturefullpath2(const std::string& path)
{
    // Accepts both spellings: "/images/a.png" and "images/a.png" both become
    // "game_res/images/a.png".
    return gettexturefullpath(path.starts_with('/') ? "game_res" : "game_res/", path);
}

void lkpy_PlaySound(const std::string& name)
{
    if (HallDataMgr::getInstance().effectsVolume > 0)
        AudioMgr::getInstance().playEffect(gettexturefullpath2(name));
}

SpriteFrame gridCell(const SpriteFrame& grid, Size cell, int columns, int number)
{
    // Whole-number division gives the row: in 5 columns, number 7 is column 2 of row 1, which for
    // cells of 256 by 256 starts at (512, 256). The column count must not be 0.
    const Vec2 place{number % columns, number / columns};
    return grid.part({{place.x * cell.width, place.y * cell.height}, cell});
}

void AnimateLoader::readAnimationbyfilename(const std::string& file, Size cell, int columns, int rows,
                                            const std::string& name, float delay, int count)
{
    logInfo(format("filename=%s width=%.0f height=%.0f, colnum=%d linenum=%d", file.c_str(), cell.width, cell.height,
                   columns, rows));
    const SpriteFrame sheet = picture(file);
    Animation animation{.delayPerFrame = delay};
    // The limit keeps the cells inside the picture: a count of 10 on a grid of 4 by 2 gives 8
    // frames.
    for (int i = 0; i < std::min(count, columns * rows); ++i)
        animation.frames.push_back(gridCell(sheet, cell, columns, i));
    logInfo(format("frames %zu", animation.frames.size()));
    animations().add(name, std::move(animation));
}

void AnimateLoader::readAnimation(const std::string& framePattern, const std::string& name, int count, float delay)
{
    cacheFrames(name, count, delay, [&](int i) { return format(framePattern.c_str(), i); });
}

void AnimateLoader::readFishAnimation(const std::string& framePattern, const std::string& namePattern, int fish,
                                      int count, float delay)
{
    // The fish's number goes into both patterns as it is, without the step from 0 to 1 that the
    // kind names below make.
    cacheFrames(format(namePattern.c_str(), fish), count, delay,
                [&](int i) { return format(framePattern.c_str(), fish, i); });
}

std::string swimAnimationName(FishKind kind)
{
    return format("animate_fish_move%d", kind + 1);
}

std::string deathAnimationName(FishKind kind)
{
    return format("animate_fish_die%d", kind + 1);
}

std::string bulletTextureKey(BulletKind kind, Chair seat)
{
    // An ion bullet has one picture per band, whatever the seat. An ordinary one of kind 2 at seat
    // 3 uses bullet3_norm4.png.
    return isIon(kind) ? format("images/bullets/bullet%d_ion.png", bandOf(kind) + 1)
                       : format("images/bullets/bullet%d_norm%d.png", kind + 1, seat + 1);
}

TitleResources::TitleResources(const Title& title)
{
    const uint32_t start = GetTickCount();
    // From here on an older instance no longer owns the caches, so its destructor removes nothing,
    // even under names that both have used.
    service<CacheOwner>().resources = this;
    loadScenery(title);
    for (const char* sheet : kSheets)
        addSheet(format("/images/%s.plist", sheet));
    loadTextures();
    for (FishKind kind = 0; kind < kFirstGroupFish; ++kind)
        loadFish(kind, title.m_FishDatas[kind]);
    logInfo(format("LoadImage using %u", GetTickCount() - start));
}

TitleResources::~TitleResources()
{
    if (service<CacheOwner>().resources != this)
        return;
    for (const std::string& name : m_frames)
        frames().remove(name);
    for (const std::string& sheet : m_sheets)
        frames().removeSheet(sheet);
    for (FishKind kind = 0; kind < kFirstGroupFish; ++kind) {
        animations().remove(swimAnimationName(kind));
        animations().remove(deathAnimationName(kind));
    }
    // The table's sprites still hold the pictures until its destruction is over.
    scheduler().post([] { textures().removeUnused(); });
}

SpriteFrame TitleResources::texture(const std::string& key) const
{
    // Throws std::out_of_range for a key that loadTextures has not loaded.
    return m_GameTextures.at(key);
}

void TitleResources::addFrame(const std::string& name, const std::string& path, Size size)
{
    // Only the top left part of the given size is used, and the frame is cached under the short
    // name, not under its path.
    frames().add(name, picture(gettexturefullpath2(path)).part({{}, size}));
    m_frames.push_back(name);
}

void TitleResources::addSheet(const std::string& path)
{
    // By the time that it is removed, the title's folder may have left the search paths.
    const std::string name = gettexturefullpath2(path);
    if (frames().addSheet(name))
        m_sheets.push_back(files().resolve(name));
}

void TitleResources::loadScenery(const Title& title)
{
    for (int number = 1; number <= kBackgrounds; ++number) {
        // The frames are called bg1.jpg to bg3.jpg whatever the title's own file pattern, so
        // whoever looks them up need not know the title.
        if (title.backgroundPattern)
            addFrame(format("bg%d.jpg", number), format(title.backgroundPattern, number), title.backgroundSize);
        else
            addSheet(format("/images/Scene/scene%d.plist", number));
    }
    if (title.backgroundPattern)
        addFrame("wave.png", "/images/Scene/wave.png", title.waveSize);
    addFrame("dishpng", "/images/Fishs/dish.png", kDishSize);
    addFrame("kingpng", "/images/Fishs/halo.png", title.crownSize);
}

void TitleResources::loadTextures()
{
    // The key stays without the "game_res" folder, which is added only for loading.
    const auto load = [this](const std::string& key) { m_GameTextures[key] = picture(gettexturefullpath2(key)); };
    for (const char* name : kTextures)
        load(format("images/%s.png", name));
    for (BulletKind band = 0; band < kBands; ++band) {
        // The seat does not matter for an ion key, so 0 serves for all. With the 10 colours, each
        // band loads 11 pictures.
        load(bulletTextureKey(withIon(band, true), 0));
        for (Chair colour = 0; colour < kBulletColours; ++colour)
            load(bulletTextureKey(band, colour));
    }
}

} // namespace lkpy_game
