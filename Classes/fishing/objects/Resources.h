#pragma once

#include "engine/Texture.h"
#include "fishing/rules/Kinds.h"

#include <unordered_map>

// The pictures and sounds of the three titles.
namespace lkpy_game {

/// The prefix and the name, cut to the longest path that a package may use.
std::string gettexturefullpath(const std::string& prefix, const std::string& name);
/// The path inside the title's "game_res" folder.
std::string gettexturefullpath2(const std::string& path);
void lkpy_PlaySound(const std::string& name);

/// The cell with that number of a grid of pictures, counted row by row.
engine::SpriteFrame gridCell(const engine::SpriteFrame& grid, engine::Size cell, int columns, int number);

/// Makes animations, and caches each under its name in place of an older one.
namespace AnimateLoader {

/// The first `count` cells of a picture, row by row.
void readAnimationbyfilename(const std::string& file, engine::Size cell, int columns, int rows, const std::string& name,
                             float delay, int count);
/// From loaded sheet frames, whose pattern takes the numbers from 0 on. Missing frames are left out.
void readAnimation(const std::string& framePattern, const std::string& name, int count, float delay);
/// The same with patterns that take the fish's number first.
void readFishAnimation(const std::string& framePattern, const std::string& namePattern, int fish, int count,
                       float delay);

} // namespace AnimateLoader

/// The names of a kind's cached animations.
std::string swimAnimationName(FishKind kind);
std::string deathAnimationName(FishKind kind);

/// The frames of one animation, in a grid.
struct FishSheet {
    int frames = 0;
    engine::Size sheet;
    engine::Size cell;
};

struct tagFishData {
    FishSheet move;
    /// Without frames the kind has no picture of its death.
    FishSheet die;
};

/// What differs between the titles.
struct Title {
    /// The kinds that have pictures of their own; groups and kings are made of these.
    using FishDatas = std::array<tagFishData, kFirstGroupFish>;

    int kind;
    /// The name for the analytics.
    const char* level;
    FishDatas m_FishDatas;
    /// The screen-sweeping fish is one picture that turns.
    bool m_bRotateFish24;
    /// Null when the backgrounds and the wave come in sheets.
    const char* backgroundPattern = nullptr;
    engine::Size backgroundSize;
    engine::Size waveSize;
    engine::Size crownSize{120, 120};

    /// The first title stands in for an unknown kind.
    static const Title& of(int kind);
};

/// Loads all of a title's pictures, so that none is loaded during play, and keeps them in the caches while it lives.
class TitleResources {
public:
    explicit TitleResources(const Title& title);
    TitleResources(const TitleResources&) = delete;
    TitleResources& operator=(const TitleResources&) = delete;
    ~TitleResources();

    /// One of the single pictures, by its path inside "game_res".
    engine::SpriteFrame texture(const std::string& key) const;

private:
    void addFrame(const std::string& name, const std::string& path, engine::Size size);
    void addSheet(const std::string& path);
    void loadScenery(const Title& title);
    void loadTextures();

    std::unordered_map<std::string, engine::SpriteFrame> m_GameTextures;
    std::vector<std::string> m_frames;
    std::vector<std::string> m_sheets;
};

/// The key of a bullet's picture. Ordinary bullets have their seat's colour.
std::string bulletTextureKey(BulletKind kind, Chair seat);

} // namespace lkpy_game
