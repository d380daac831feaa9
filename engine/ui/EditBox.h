#pragma once

#include "engine/Label.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

/// One line of text from the keyboard or the input method. Editing begins with a tap, and ends with the return key, a
/// touch elsewhere, or when the box is hidden or leaves the stage. It anchors in the middle.
class EditBox : public Panel {
public:
    enum class Mode {
        Any,
        /// Digits only.
        Numeric,
        /// Digits and one point.
        Decimal,
    };

    explicit EditBox(Size size = {}, const std::string& background = {});

    const std::string& text() const { return m_text; }
    /// Tells nobody, and is bound by neither the mode nor the limit.
    void setText(std::string text);
    void setPlaceholder(std::string text) { m_placeholder->setText(std::move(text)); }
    /// For the placeholder's size and colour.
    Label& placeholderLabel() { return *m_placeholder; }
    /// Of the text and the placeholder.
    void setFontSize(float fontSize);
    void setTextColor(Color color) { m_label->setColor(color); }
    void setPassword(bool password);
    void setMode(Mode mode) { m_mode = mode; }
    /// In characters.
    void setMaxLength(size_t characters) { m_maxLength = characters; }

    bool isEditing() const { return bool(m_keyboard); }
    void beginEditing();
    void endEditing();

    void onBegin(std::function<void()> handler) { m_onBegin = std::move(handler); }
    /// After each insertion or deletion by the player. The handler may correct the text with `setText`.
    void onChange(std::function<void(const std::string& text)> handler) { m_onChange = std::move(handler); }
    void onEnd(std::function<void()> handler) { m_onEnd = std::move(handler); }
    /// The return key; comes after the end of editing.
    void onReturn(std::function<void()> handler) { m_onReturn = std::move(handler); }

    /// Dots for a password, the placeholder while empty.
    std::string shownText() const override;

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;
    void clicked() override { beginEditing(); }
    void onExit() override;

private:
    bool accepts(char32_t character, const std::u32string& before) const;
    void insert(const std::string& utf8);
    void erase();
    void submit();
    void edited(const std::u32string& text);
    void stopListening();

    std::string m_text;
    std::shared_ptr<Label> m_label = make<Label>();
    std::shared_ptr<Label> m_placeholder = make<Label>();
    Mode m_mode = Mode::Any;
    size_t m_maxLength = std::string::npos;
    bool m_password = false;
    int m_caretFrames = 0;
    Token m_keyboard;
    Token m_outsideTouch;
    Token m_watch;
    std::function<void()> m_onBegin;
    std::function<void(const std::string&)> m_onChange;
    std::function<void()> m_onEnd;
    std::function<void()> m_onReturn;
};

/// An edit box from a layout.
using TextField = EditBox;

} // namespace engine::ui
