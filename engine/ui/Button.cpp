/*
 * Chooses which picture fits a button's state each time it is drawn, so changes of state need no
 * update of their own. The setters only store frames; `draw` asks `currentFrame`, hands the result
 * to the face, and makes up for a missing pressed or disabled picture with tint, zoom or grey. The
 * check box joins in through `restingFrame` and `placeTitle`, and adds its mark after the button
 * has drawn.
 */
#include "engine/ui/Button.h"

#include "engine/Caches.h"
#include "engine/ui/Part.h"

namespace engine::ui {
namespace {

constexpr float kTitleSize = 26;
constexpr Color kTitleOutline{30, 20, 10, 190};
constexpr float kTitleOutlineWidth = 2;
constexpr float kTitleWidthShare = 0.88f;
constexpr float kTitleGap = 8;
constexpr float kPressedZoom = 1.05f;
constexpr Color kPressedTint{200, 200, 200};
constexpr Color kDimTitleTint{205, 205, 205};
constexpr std::array<std::string_view, 6> kSkinColors{"gold", "green", "blue", "red", "purple", "grey"};

// An empty name skips the lookup and gives an empty frame, which the fallbacks below take for no
// picture.
SpriteFrame optionalPicture(const std::string& name)
{
    return name.empty() ? SpriteFrame() : picture(name);
}

} // namespace

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    m_title->setFontSize(kTitleSize);
    m_title->setBold(true);
    m_title->setOutline(kTitleOutline, kTitleOutlineWidth);
    m_title->setAlignment(Align::Center);
    setPictures(normal, pressed, disabled);
    setTouchEnabled(true);
}

void Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    setNormalPicture(normal);
    setPressedPicture(pressed);
    setDisabledPicture(disabled);
}

void Button::setNormalPicture(const std::string& picture)
{
    // A size that differs from the old picture's counts as given by the caller, so compare before
    // `m_normal` is replaced. With an old picture of 80 by 40, a button of 80 by 40 takes the new
    // picture's size, while one of 120 by 40 keeps its own.
    const bool hasOwnSize = size() != m_normal.rect.size();
    m_normal = optionalPicture(picture);
    if (!hasOwnSize && m_normal)
        setSize(m_normal.rect.size());
}

void Button::setPressedPicture(const std::string& picture)
{
    m_pressed = optionalPicture(picture);
}

void Button::setDisabledPicture(const std::string& picture)
{
    m_disabled = optionalPicture(picture);
}

void Button::setSkin(const std::string& skin)
{
    // "gold" leads to ui/button_gold.png and is sliced; "close" leads to ui/close.png and is not.
    const bool stretches = std::ranges::find(kSkinColors, skin) != kSkinColors.end();
    const std::string stem = (stretches ? "ui/button_" : "ui/") + skin;
    setPictures(stem + ".png", stem + "_pressed.png", stem + "_disabled.png");
    // The face still holds the old frame here. `ImageView::setFrame` works out the thirds again
    // once `draw` passes the new one.
    if (stretches)
        m_face->setSliced();
    else
        m_face->setSliced({});
}

void Button::setTitle(std::string title)
{
    m_title->setText(std::move(title));
}

const SpriteFrame& Button::currentFrame() const
{
    // Not being bright outranks a press, so the pressed picture does not show then.
    if (!isBright())
        return m_disabled ? m_disabled : restingFrame();
    return isHighlighted() && m_pressed ? m_pressed : restingFrame();
}

void Button::draw(Renderer& renderer, const Transform& transform, Color color)
{
    const SpriteFrame& frame = currentFrame();
    if (frame.texture != m_face->frame().texture || frame.rect != m_face->frame().rect)
        m_face->setFrame(frame);

    const bool pressedByTint = isBright() && isHighlighted() && !m_pressed;
    m_face->setGrey(!isBright() && !m_disabled);
    // Set at every draw, so a scale given to `face()` from outside does not last.
    m_face->setScale(pressedByTint && m_zooms ? kPressedZoom : 1);
    spread(*m_face, *this).visit(renderer, transform, pressedByTint ? color * kPressedTint : color);

    if (!title().empty()) {
        placeTitle(*m_title);
        m_title->visit(renderer, transform, isBright() ? color : color * kDimTitleTint);
    }
}

void Button::placeTitle(Label& title) const
{
    const float room = size().width * kTitleWidthShare;
    // A button 250 wide leaves 220 for the title, so a title of 275 is scaled by 0.8. A button
    // without width keeps the scale at 1 rather than 0.
    title.setScale(room > 0 && title.size().width > room ? room / title.size().width : 1);
    title.setPosition(size().center());
}

CheckBox::CheckBox(const std::string& off, const std::string& on) : Button(off), m_on(optionalPicture(on))
{
    setPressedZoom(false);
}

void CheckBox::setSelectedPicture(const std::string& picture)
{
    m_on = optionalPicture(picture);
}

void CheckBox::setMark(const std::string& picture)
{
    m_mark = make<Sprite>(optionalPicture(picture));
}

void CheckBox::setTitleBeside()
{
    m_titleBeside = true;
    titleLabel().setAnchor(kAnchorLeft);
    // The margin is measured once, so set the title and its font size before this call. A title
    // 100 wide adds 108 on the right.
    setTouchMargin({.right = kTitleGap + titleLabel().size().width});
}

void CheckBox::draw(Renderer& renderer, const Transform& transform, Color color)
{
    Button::draw(renderer, transform, color);
    if (m_selected && m_mark) {
        m_mark->setPosition(size().center());
        m_mark->setGrey(!isBright());
        m_mark->visit(renderer, transform, color);
    }
}

void CheckBox::clicked()
{
    m_selected = !m_selected;
    notify(m_onChange, isSelected());
}

const SpriteFrame& CheckBox::restingFrame() const
{
    // `currentFrame` also comes here for a press or a disabled state without a picture, so a
    // selected box keeps its selected picture, darkened or grey.
    return m_selected && m_on ? m_on : Button::restingFrame();
}

void CheckBox::placeTitle(Label& title) const
{
    if (m_titleBeside)
        title.setPosition({size().width + kTitleGap, size().height / 2});
    else
        Button::placeTitle(title);
}

Button& Menu::addItem(const Place& place, const std::string& normal, const std::string& pressed,
                      std::function<void()> action)
{
    auto& item = addAt<Button>(place, normal, pressed);
    item.onClick(std::move(action));
    return item;
}

} // namespace engine::ui
