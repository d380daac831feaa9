/*
 * Shows two stacked backgrounds and, when an anti-cheat room is being entered, either the game's
 * own diversion or a framed notice that players are being grouped. The notice goes away through
 * its close button or a call to registerCallBack, and is found by its tag in both cases.
 */
#include "lobby/tables/TempGameScene.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "core/ModeLayer.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace lobby {
namespace {

constexpr int kTagNotice = 1001;

} // namespace

TempGameScene::TempGameScene(const WaitingTraits& traits)
{
    for (const char* picture : {"game_bg_0.png", "game_bg.png"})
        addAt<Sprite>({.position = size().center()}, std::string(traits.backgroundFolder) + picture);
    if (!GameDataMgr::getInstance().getEnterAntiCheat())
        return;
    // A diversion does not get the notice's tag here, so registerCallBack is no way to close it.
    if (traits.createDiversion)
        addChild(traits.createDiversion());
    else
        addGroupingNotice(traits.noticeFolder);
}

void TempGameScene::registerCallBack()
{
    removeChildByTag(kTagNotice);
}

void TempGameScene::addGroupingNotice(const std::string& folder)
{
    auto& frame = addBackedFrame(*this, size().center(), folder + "pop_frame.png", Size(450, 160), 230);
    frame.setTag(kTagNotice);
    frame.setScale(0.9f);
    // The frame grows from 0.9 past its full size to 1.05 and settles at 1, in 0.22 seconds
    // altogether.
    frame.runAction(act::sequence(act::scaleTo(0.15f, 1.05f), act::scaleTo(0.07f, 1)));

    auto& text = frame.addAt<Label>({.position = {225, 124}}, "正在进行分组,请稍后...", 28, kBlack);
    text.setOutline(kWhite, 2);
    text.setAnchor(kAnchorTop);
    text.setDimensions({410, 0});
    text.setAlignment(Align::Center);

    frame
        .addAt<ui::Button>({.position = {440, 140}, .name = "close_btn"}, folder + "bt_close_0.png",
                           folder + "bt_close_1.png")
        .onClick([this] { registerCallBack(); });
    frame.addAt<Sprite>({.position = {225, 60}}, folder + "waiting.png")
        .runAction(act::forever(act::rotateBy(1.2f, 360)));
}

} // namespace lobby
