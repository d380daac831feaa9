#include "table/panels/GameHornLayer.h"

#include "DataMgrSrc/NetworkMgr.h"
#include "PublicSrc/Prompts.h"
#include "core/Commands.h"
#include "core/TextUtil.h"
#include "engine/ui/Ui.h"
#include "table/panels/PanelParts.h"

using namespace engine;
using table::HornKind;

namespace {

constexpr uint8_t kHornRequest = 4;
constexpr uint32_t kHornColour = 0x00FFFFFF;
constexpr size_t kHornUnits = 128;
constexpr int kLongestMessage = 60;
constexpr float kEditingLingers = 1;
constexpr char kEditingTimer[] = "editing";

} // namespace

void table::sendHorn(HornKind kind, const std::string& text)
{
    wire::Writer record(263);
    record.u8(0, kHornRequest).put(1, kind).u32(3, kHornColour).text(7, kHornUnits, text);
    NetworkMgr::getInstance().sendData(Room_User, RoomUserSub::Loudspeaker, record);
}

namespace wxhh_game {

void GameHornLayer::init()
{
    ui::addLayout(*this, "game_res/horn/Horn.json");
    table::popOpen(ui::get(*this, "frame"));
    table::closeOnTap(*this, "Button_close");
    ui::onClick(ui::get(*this, "Panel_bg"), [this] {
        if (!m_editing)
            removeFromParent();
    });
    ui::onClick(*this, "Button_big", [this] { choose(HornKind::Big); });
    ui::onClick(*this, "Button_small", [this] { choose(HornKind::Small); });
    ui::onClick(*this, "Button_send", [this] { send(); });

    auto& box = ui::get<ui::EditBox>(*this, "message");
    box.setMaxLength(kLongestMessage);
    box.onBegin([this] {
        unschedule(kEditingTimer);
        m_editing = true;
    });
    box.onEnd([this] { scheduleOnce(kEditingTimer, kEditingLingers, [this] { m_editing = false; }); });
    choose(HornKind::Big);
}

void GameHornLayer::choose(HornKind kind)
{
    m_kind = kind;
    ui::get(*this, "Button_big/dot").setVisible(kind == HornKind::Big);
    ui::get(*this, "Button_small/dot").setVisible(kind == HornKind::Small);
}

void GameHornLayer::send()
{
    const std::string& text = table::typed(*this, "message");
    if (isBlank(text))
        return hall::showMessage(hall::kSystemTitle, "喇叭发送内容不能为空");
    if (strLength(text) > kLongestMessage)
        return hall::showMessage(hall::kSystemTitle, "喇叭发送内容长度不能超过60个字，请重新输入");
    table::sendHorn(m_kind, text);
    removeFromParent();
}

} // namespace wxhh_game
