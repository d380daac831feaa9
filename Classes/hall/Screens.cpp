#include "hall/Screens.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/LabelFit.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

namespace hall {

using namespace engine;

namespace {

constexpr Vec2 kOffScreen{kDesignSize.width, 0};
constexpr float kFadeSeconds = 0.3f;
constexpr float kSpringSeconds = 0.2f;
/// How far inside the list's ends the marks of more lie.
constexpr float kMarkInset = 22;

} // namespace

void stretchToView(Node& root)
{
    root.setScaleX(director().visibleRect().width / kDesignSize.width);
}

Node& addHallLayout(Node& parent, const std::string& layout)
{
    Node& root = ui::addLayout(parent, layout);
    stretchToView(root);
    return root;
}

void setFittedText(Node& root, std::string_view label, std::string text, float width)
{
    auto& node = ui::get<Label>(root, label);
    node.setText(std::move(text));
    node.setScale(1);
    Labellengthdeal(node, width);
}

void markListEnds(Node& owner, ui::ScrollView& list)
{
    const bool across = list.direction() == ui::Direction::Horizontal;
    Node& holder = *list.parent();
    const Rect box = list.boundingBox();
    // A vertical list begins at its top; its marks keep to its right, where rows end in space more often than in text.
    const float right = box.maxX() - kMarkInset;
    const Vec2 before = across ? Vec2{box.x + kMarkInset, box.center().y} : Vec2{right, box.maxY() - kMarkInset};
    const Vec2 after = across ? Vec2{right, box.center().y} : Vec2{right, box.y + kMarkInset};
    const int z = list.zOrder() + 1;
    holder.addAt<Sprite>({.position = before, .z = z, .name = "more_before"},
                         across ? "plazz/more_left.png" : "plazz/more_up.png");
    holder.addAt<Sprite>({.position = after, .z = z, .name = "more_after"},
                         across ? "plazz/more_right.png" : "plazz/more_down.png");
    const auto follow = [&holder, &list] {
        const float offset = list.offset();
        ui::get(holder, "more_before").setVisible(list.isVisible() && offset > 0);
        ui::get(holder, "more_after").setVisible(list.isVisible() && offset < list.maxOffset());
    };
    follow();
    owner.schedule(format("list_ends_%p", static_cast<void*>(&list)), 0, follow);
}

const std::string& typedText(Node& root, std::string_view box)
{
    return ui::get<ui::EditBox>(root, box).text();
}

void Choice::show(Node& root, bool chosen) const
{
    ui::get<ui::Button>(root, button)
        .setPictures(chosen ? chosenPicture : otherPicture, chosen ? otherPicture : chosenPicture);
}

void fadeTo(std::shared_ptr<Scene> scene)
{
    director().replaceScene(std::move(scene), {Transition::Kind::Fade, kFadeSeconds});
}

std::shared_ptr<Scene> sceneOf(const std::shared_ptr<Node>& layer)
{
    auto scene = make<Scene>();
    scene->addChild(layer);
    return scene;
}

SlidePage::SlidePage(std::string layout, std::string closeButton, float closeSeconds)
    : m_layout(std::move(layout)), m_closeButton(std::move(closeButton)), m_closeSeconds(closeSeconds)
{
}

void SlidePage::init()
{
    setTouchListener({.wheel = [](Vec2, float) { return true; }});
    m_root = &addHallLayout(*this, m_layout);
    ui::onClick(*m_root, m_closeButton, [this] { slideOut(); });
}

void SlidePage::slideIn(float seconds, std::function<void()> then)
{
    setPosition(kOffScreen);
    runAction(act::sequence(act::moveTo(seconds, {}), then ? act::call(std::move(then)) : Action()));
}

void SlidePage::slideOut()
{
    stopAllActions();
    runAction(act::sequence(act::moveTo(m_closeSeconds, kOffScreen), act::removeSelf()));
}

void springIn(Node& dialog)
{
    dialog.setScale(0.5f);
    dialog.runAction(act::sequence(act::scaleTo(kSpringSeconds, 1.05f), act::scaleTo(kSpringSeconds, 1)));
}

} // namespace hall
