/*
 * Shows either two buttons, for a photo and for the built-in pictures, or the list of those
 * pictures; showList() switches between the two states. A choice takes the chooser off the screen
 * and then goes to the owner through onPhoto or onBuiltIn.
 */
#include "hall/HeadChooser.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/HeaderRequest.h"
#include "engine/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Ui.h"
#include "hall/Screens.h"

namespace hall {

using namespace engine;

namespace {

constexpr uint16_t kBuiltInPictures = 9;
constexpr float kPictureSize = 108;

} // namespace

void HeadChooser::init()
{
    ui::addLayout(*this, "personal_res/HeadChooser.csb");
    auto& list = ui::get<ui::ListView>(*this, "head_list");
    for (uint16_t index = 0; index < kBuiltInPictures; ++index) {
        auto& tile = list.addItem<ui::Button>("personal_res/info_system_headBG.png");
        // The tiles are named head_0 to head_8, and each reports the number in its name, since the
        // click handler copies `index`.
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
    // The close button steps back: from the open list to the two buttons, and from there out of
    // the chooser.
    ui::onClick(*this, "head_close", [this, &list] { list.isVisible() ? showList(false) : removeFromParent(); });
    markListEnds(*this, list);
}

void HeadChooser::showList(bool shown)
{
    ui::get(*this, "head_list").setVisible(shown);
    for (const char* button : {"custom_head", "system_head"})
        ui::get(*this, button).setVisible(!shown);
}

} // namespace hall
