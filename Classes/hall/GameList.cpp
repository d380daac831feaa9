/*
 * Builds the plaza's tiles and the cover for a running download. The game kind selects a tile's
 * pictures by file name and is also its tag, so each kind needs matching picture files.
 */
#include "hall/GameList.h"

#include "engine/Text.h"

namespace hall {

using namespace engine;

namespace {

constexpr char kTilePicture[] = "plazz/oneList_back.png";
constexpr Size kTileSize{257, 367};
constexpr int kTagSpinner = 10;
constexpr float kPercentFont = 18;
constexpr Vec2 kFamilyPosition{kTileSize.width / 2, 40};
constexpr Vec2 kSmallIconOffset{15, 40};
constexpr float kSmallIconScale = 0.7f;

} // namespace

Progress::Progress(const std::string& picture) : Panel(kTileSize)
{
    setBackground(picture);
    setTouchEnabled(true);
    // One full turn per second, without end.
    addAt<Sprite>({.position = kTileSize.center(), .tag = kTagSpinner}, "common_res/spinner_circle.png")
        .runAction(act::forever(act::rotateBy(1, 360)));
    m_percent = &addAt<Label>({.position = kTileSize.center()}, "", kPercentFont);
    m_percent->setBold(true);
    updatePercent(0);
}

void Progress::updatePercent(int percent)
{
    // The full-width sign needs no escaping; a plain percent sign would have to be doubled.
    m_percent->setText(format("%d％", percent));
}

GameList::GameList(int kind) : Button(kTilePicture, kTilePicture)
{
    setTag(kind);
    setName(nameOf(kind));
    addAt<Sprite>({.position = size().center()}, format("plazz/icon_%d.png", kind));
}

std::string GameList::nameOf(int kind)
{
    // Kind 7 gives "game_kind_7".
    return format("game_kind_%d", kind);
}

void GameList::addProgress()
{
    // Removing the former cover first keeps a tile from carrying two.
    removeProgress();
    m_progress = add<Progress>("plazz/list_alpha.png");
}

std::shared_ptr<ui::Button> initOneList(int kind)
{
    auto tile = make<ui::Button>(kTilePicture);
    tile->setTag(kind);
    tile->addAt<Sprite>({.position = kFamilyPosition}, format("plazz/game_type_%d.png", kind)).setAnchor(kAnchorBottom);
    // On a tile of 257 by 367 the picture's centre lies at (143.5, 223.5), a little right of and
    // above the middle.
    tile->addAt<Sprite>({.position = kTileSize.center() + kSmallIconOffset}, format("plazz/icon_%d.png", kind))
        .setScale(kSmallIconScale);
    return tile;
}

} // namespace hall
