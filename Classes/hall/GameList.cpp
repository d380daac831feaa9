#include "hall/GameList.h"

#include "engine/Text.h"

namespace hall {

using namespace engine;

namespace {

constexpr char kTilePicture[] = "plazz/oneList_back.png";
constexpr Size kTileSize{257, 367};
constexpr int kTagSpinner = 10;
constexpr float kPercentFont = 18;

} // namespace

Progress::Progress(const std::string& picture) : Panel(kTileSize)
{
    setBackground(picture);
    setTouchEnabled(true);
    addAt<Sprite>({.position = kTileSize.center(), .tag = kTagSpinner}, "common_res/spinner_circle.png")
        .runAction(act::forever(act::rotateBy(1, 360)));
    m_percent = &addAt<Label>({.position = kTileSize.center()}, "", kPercentFont);
    m_percent->setBold(true);
    updatePercent(0);
}

void Progress::updatePercent(int percent)
{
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
    return format("game_kind_%d", kind);
}

void GameList::addProgress()
{
    removeProgress();
    m_progress = add<Progress>("plazz/list_alpha.png");
}

} // namespace hall
