#include "hall/HeadChooser.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/HeaderRequest.h"
#include "engine/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Ui.h"

namespace hall {

using namespace engine;

namespace {

constexpr uint16_t kBuiltInPictures = 9;
constexpr float kPictureSize = 108;
/// How far inside the list's ends the marks of more pictures lie.
constexpr float kMarkInset = 22;

} // namespace

void HeadChooser::init()
{
    ui::addLayout(*this, "personal_res/HeadChooser.csb");
    auto& list = ui::get<ui::ListView>(*this, "head_list");
    for (uint16_t index = 0; index < kBuiltInPictures; ++index) {
        auto& tile = list.addItem<ui::Button>("personal_res/info_system_headBG.png");
        tile.setName("head_" + std::to_string(index));
        tile.addAt<Sprite>({.position = tile.size().center()},
                           HeaderRequest::builtInPicture(index, HallDataMgr::getInstance().gender))
            .setSize({kPictureSize, kPictureSize});
        tile.onClick([this, index] {
            removeFromParent();
            onBuiltIn(index);
        });
    }
    ui::onClick(*this, "custom_head", [this] {
        removeFromParent();
        onPhoto();
    });
    ui::onClick(*this, "system_head", [this] { showList(true); });
    ui::onClick(*this, "head_close", [this, &list] { list.isVisible() ? showList(false) : removeFromParent(); });
    markListEnds();
}

void HeadChooser::markListEnds()
{
    auto& list = ui::get<ui::ListView>(*this, "head_list");
    Node& panel = *list.parent();
    const Rect box = list.boundingBox();
    const float middle = box.center().y;
    auto& before = panel.addAt<Sprite>({.position = {box.x + kMarkInset, middle}, .z = 1, .name = "more_before"},
                                       "personal_res/info_more.png");
    before.setFlippedX(true);
    auto& after = panel.addAt<Sprite>({.position = {box.maxX() - kMarkInset, middle}, .z = 1, .name = "more_after"},
                                      "personal_res/info_more.png");
    before.setVisible(false);
    after.setVisible(false);
    schedule("list_ends", 0, [this] { followList(); });
}

void HeadChooser::followList()
{
    const auto& list = ui::get<ui::ListView>(*this, "head_list");
    ui::get(*this, "more_before").setVisible(list.isVisible() && list.offset() > 0);
    ui::get(*this, "more_after").setVisible(list.isVisible() && list.offset() < list.maxOffset());
}

void HeadChooser::showList(bool shown)
{
    ui::get(*this, "head_list").setVisible(shown);
    for (const char* button : {"custom_head", "system_head"})
        ui::get(*this, button).setVisible(!shown);
    followList();
}

} // namespace hall
