#pragma once

#include "engine/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Up to three pictures and a title. Without a pressed picture it darkens and swells under the finger; without a
/// disabled one it turns grey while it is not bright. It has its normal picture's size until it is given another.
class Button : public Widget {
public:
    explicit Button(const std::string& normal = {}, const std::string& pressed = {}, const std::string& disabled = {});

    /// An empty name is no picture.
    void setPictures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    void setNormalPicture(const std::string& picture);
    void setPressedPicture(const std::string& picture);
    void setDisabledPicture(const std::string& picture);
    /// Pictures of the shared kit: a colour ("gold", "green", "blue", "red", "purple", "grey") for a button of any
    /// size, or a round one ("close", "back", "plus", "minus", "help", "gear", "chat", "menu").
    void setSkin(const std::string& skin);
    /// The picture that shows now.
    const std::string& pictureName() const { return currentFrame().name; }
    /// What draws the pictures, for slicing or flipping them.
    ImageView& face() { return *m_face; }
    void setPressedZoom(bool zooms) { m_zooms = zooms; }

    /// Drawn in the middle, and shrunk when it is too wide.
    void setTitle(std::string title);
    const std::string& title() const { return m_title->text(); }
    /// For the title's size and colour.
    Label& titleLabel() { return *m_title; }
    std::string shownText() const override { return title(); }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;
    virtual const SpriteFrame& restingFrame() const { return m_normal; }
    virtual void placeTitle(Label& title) const;

private:
    const SpriteFrame& currentFrame() const;

    SpriteFrame m_normal;
    SpriteFrame m_pressed;
    SpriteFrame m_disabled;
    std::shared_ptr<ImageView> m_face = make<ImageView>();
    std::shared_ptr<Label> m_title = make<Label>();
    bool m_zooms = true;
};

/// A button with two states. A tap runs the touch and click handlers, then toggles, then tells `onChange`.
class CheckBox : public Button {
public:
    explicit CheckBox(const std::string& off = {}, const std::string& on = {});

    /// Shown in place of the normal picture while selected.
    void setSelectedPicture(const std::string& picture);
    /// Drawn over the picture while selected.
    void setMark(const std::string& picture);
    /// Puts the title to the right of the box, where it can be tapped too.
    void setTitleBeside();

    bool isSelected() const { return m_selected; }
    /// Tells nobody.
    void setSelected(bool selected) { m_selected = selected; }
    void onChange(std::function<void(bool selected)> handler) { m_onChange = std::move(handler); }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;
    void clicked() override;
    const SpriteFrame& restingFrame() const override;
    void placeTitle(Label& title) const override;

private:
    SpriteFrame m_on;
    std::shared_ptr<Sprite> m_mark;
    std::function<void(bool)> m_onChange;
    bool m_selected = false;
    bool m_titleBeside = false;
};

/// Buttons that are enabled and disabled together.
class Menu : public Widget {
public:
    Button& addItem(const Place& place, const std::string& normal, const std::string& pressed,
                    std::function<void()> action);
};

} // namespace engine::ui
