/*
 * Makes the sprites, buttons and labels that the table and its panels share, and looks up users in
 * the hall's records. Most add functions return a reference to the node they have put under the
 * parent, so that the caller can adjust it further. The lookups read HallDataMgr afresh on each
 * call and keep nothing of their own.
 */
#include "betting/brnn/Parts.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "LibExSrc/NameLabel.h"
#include "core/AudioMgr.h"
#include "core/HeaderRequest.h"
#include "engine/Shapes.h"
#include "table/SeatNode.h"

namespace brnn_game {

using namespace engine;

std::string picturePath(const std::string& name)
{
    return "game_res/" + name + ".png";
}

void playSound(const std::string& name)
{
    AudioMgr::getInstance().playEffect("sound_res/" + name);
}

Sprite& addPicture(Node& parent, const Place& place, const std::string& name, Vec2 anchor)
{
    auto& sprite = parent.addAt<Sprite>(place, picturePath(name));
    sprite.setAnchor(anchor);
    return sprite;
}

ui::Button& addButton(Node& parent, const Place& place, const std::string& stem, std::function<void()> action)
{
    auto& button = parent.addAt<ui::Button>(place, picturePath(stem + "_0"), picturePath(stem + "_1"));
    button.onClick(std::move(action));
    return button;
}

Label& addText(Node& parent, const Place& place, std::string text, const TextStyle& style)
{
    auto& label = parent.addAt<Label>(place, std::move(text), style.size, style.color);
    label.setBold(style.bold);
    label.setAnchor(style.anchor);
    return label;
}

NameLabel& addName(Node& parent, const Place& place, std::string name, float width, const TextStyle& style)
{
    constexpr float kNameHeight = 25;
    auto& label = parent.addAt<NameLabel>(place, std::move(name), style.size);
    label.setSize({width, kNameHeight});
    label.setAnchor(style.anchor);
    label.setFontColor(style.color);
    return label;
}

void addRoundHead(Node& parent, const Place& place, const UserData& user)
{
    constexpr float kRadius = 50;
    const auto disc = make<DrawNode>();
    disc->drawCircle({}, kRadius, kWhite);
    // The disc serves only as the stencil: the head is made as wide as the circle, 100, and what
    // lies outside the circle is cut off.
    parent.addAt<ClipStencil>(place, disc).addChild(table::makeHead(user, 2 * kRadius));
}

std::vector<UserPtr> seatedUsers()
{
    const auto& hall = HallDataMgr::getInstance();
    std::vector<UserPtr> seated;
    for (const auto& [id, user] : hall.users) {
        if (isAtTable(user->status) && user->table == hall.table)
            seated.push_back(user);
    }
    return seated;
}

UserPtr getUserByChairID(Chair chair)
{
    // Answered before the search, so that kNoChair cannot match a user whose record holds that
    // value.
    if (chair == kNoChair)
        return nullptr;
    const auto seated = seatedUsers();
    const auto found = std::ranges::find(seated, chair, &UserData::chair);
    return found == seated.end() ? nullptr : *found;
}

UserPtr ownUser()
{
    const auto& hall = HallDataMgr::getInstance();
    const UserPtr user = hall.getUserData(hall.userId);
    // The fallback is a fresh record that the hall does not hold: callers may use the result
    // without a null check, but changes made to it are lost.
    return user ? user : std::make_shared<UserData>();
}

} // namespace brnn_game
