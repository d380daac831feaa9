#include "PublicSrc/CommonPlazaLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Caches.h"
#include "engine/Files.h"
#include "engine/ui/Ui.h"
#include "host/Host.h"

namespace hall {

using namespace engine;

namespace {

/// The classic landlord game's sheet names its title by the whole path.
constexpr int kLandlordKind = 200;
/// What the title keeps free between itself and a button beside it.
constexpr float kTitleGap = 10;

} // namespace

void CommonPlazaLayer::init()
{
    buildHeader("plazz/CommonPlazz.csb", {137, 32});
    showTitle();
    ui::onClick(sceneNode(), "task_btn", [] { host::current().share(); });
}

void CommonPlazaLayer::showTitle()
{
    const int kind = HallDataMgr::getInstance().gameKind;
    const std::string name = std::to_string(kind) + "-title.png";
    const std::string file = "plaza/" + name;
    auto& title = ui::get<ui::ImageView>(sceneNode(), "Image_3");
    if (const SpriteFrame frame = frames().find(kind == kLandlordKind ? file : name))
        title.setFrame(frame);
    else if (files().exists(file))
        title.setPicture(file);
}

void CommonPlazaLayer::hideUserInfo(bool hide)
{
    for (const char* name : {"info_panel", "nick_name", "RankingButton", "Signed_btn", "Rechange_btn"})
        ui::get(sceneNode(), name).setVisible(!hide);
    ui::get<ui::ImageView>(sceneNode(), "list_back")
        .setPicture(hide ? "plazz/tablelist_bg.png" : "plazz/list_back.png");
}

void CommonPlazaLayer::keepTitleLeftOf(const Node& button)
{
    auto& title = ui::get<ui::ImageView>(sceneNode(), "Image_3");
    const Rect titleBox = title.worldBox();
    const Rect buttonBox = button.worldBox();
    const bool besideIt = titleBox.y <= buttonBox.maxY() && buttonBox.y <= titleBox.maxY();
    const float overlap = titleBox.maxX() + kTitleGap - buttonBox.x;
    // A button on the title's left, as some desk lists have it, is no reason to push the title off the screen.
    const bool onTheRight = buttonBox.center().x > titleBox.center().x;
    if (!besideIt || !onTheRight || overlap <= 0 || titleBox.width <= 0)
        return;
    const float worldPerPoint = titleBox.width / title.boundingBox().width;
    title.setPositionX(title.position().x - overlap / worldPerPoint);
}

} // namespace hall
