/*
 * Edits one line of text at its end only. Typed text passes through `insert`, which filters it, or
 * `erase`, and both go on to `edited`, which stores the text and tells the change handler. The
 * keyboard token is itself the editing state: `beginEditing` takes it along with a touch listener
 * and a frame callback, and `stopListening` drops all three. A shared `Focus` keeps two boxes from
 * editing at once.
 */
#include "engine/ui/EditBox.h"

#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"

namespace engine::ui {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr int kCaretBlinkFrames = 30;
constexpr Color kPlaceholderColor{160, 165, 175};
constexpr char32_t kPasswordDot = U'•';
constexpr char32_t kDelete = 0x7F;
/// Ahead of every other listener, so that no touch is swallowed before the box has seen it.
constexpr int kOutsideTouchPriority = std::numeric_limits<int>::min();

/// The box that had the keyboard last.
struct Focus {
    // Stays set after editing ends, so it can name a box that is idle; `endEditing` does nothing
    // for such a box.
    Ref<EditBox> box;
};

} // namespace

EditBox::EditBox(Size size, const std::string& background) : Panel(size)
{
    setAnchor(kAnchorCenter);
    if (!background.empty())
        setBackground(background);
    m_label->setAnchor(kAnchorLeft);
    m_placeholder->setAnchor(kAnchorLeft);
    m_placeholder->setColor(kPlaceholderColor);
    setTouchEnabled(true);
}

void EditBox::setText(std::string text)
{
    m_text = std::move(text);
    // One dot for each code point, not each byte: "añ1" is four bytes and shows three dots.
    // `m_text` keeps the real text.
    m_label->setText(m_password ? toUtf8(std::u32string(toUtf32(m_text).size(), kPasswordDot)) : m_text);
}

void EditBox::setFontSize(float fontSize)
{
    m_label->setFontSize(fontSize);
    m_placeholder->setFontSize(fontSize);
}

void EditBox::setPassword(bool password)
{
    m_password = password;
    setText(m_text);
}

std::string EditBox::shownText() const
{
    return (m_text.empty() ? m_placeholder : m_label)->text();
}

void EditBox::beginEditing()
{
    if (isEditing())
        return;
    // The other box ends first, so its end handler runs before this box's begin handler.
    if (const Ref<EditBox> other = std::exchange(service<Focus>().box, Ref<EditBox>(*this)))
        other->endEditing();

    m_caretFrames = 0;
    m_keyboard = input().captureText({
        .inserted = [this](const std::string& utf8) { insert(utf8); },
        .erased = [this] { erase(); },
        .submitted = [this] { submit(); },
    });
    m_outsideTouch = input().listenTouch(kOutsideTouchPriority, {.began = [this](const Touch& touch) {
                                             if (!covers(touch.location))
                                                 endEditing();
                                             // Claims no touch, even one that ends editing, so
                                             // what lies under the finger can still respond.
                                             return false;
                                         }});
    m_watch = scheduler().everyFrame([this] {
        ++m_caretFrames;
        if (!takesTouches())
            endEditing();
    });
    notify(m_onBegin);
}

void EditBox::endEditing()
{
    if (!isEditing())
        return;
    // Comes before the handler, which therefore finds `isEditing` false and may begin editing
    // again.
    stopListening();
    notify(m_onEnd);
}

void EditBox::onExit()
{
    Panel::onExit();
    // Leaving the stage stops editing without calling the end handler.
    stopListening();
}

void EditBox::stopListening()
{
    m_keyboard.reset();
    m_outsideTouch.reset();
    m_watch.reset();
}

bool EditBox::accepts(char32_t character, const std::u32string& before) const
{
    // Control characters, line breaks and tabs among them, are refused in every mode.
    if (before.size() >= m_maxLength || character < U' ' || character == kDelete)
        return false;
    if (m_mode == Mode::Any || (character >= U'0' && character <= U'9'))
        return true;
    return m_mode == Mode::Decimal && character == U'.' && before.find(U'.') == std::u32string::npos;
}

void EditBox::insert(const std::string& utf8)
{
    std::u32string text = toUtf32(m_text);
    const size_t lengthBefore = text.size();
    // Each character is judged against the text with the earlier ones already added, so pasting
    // "1.2.3" into an empty decimal box gives "1.23".
    for (const char32_t character : toUtf32(utf8)) {
        if (accepts(character, text))
            text += character;
    }
    if (text.size() != lengthBefore)
        edited(text);
}

void EditBox::erase()
{
    // Removes one code point, so a letter followed by a combining accent loses the accent first.
    if (const std::u32string text = toUtf32(m_text); !text.empty())
        edited(text.substr(0, text.size() - 1));
}

void EditBox::submit()
{
    endEditing();
    notify(m_onReturn);
}

void EditBox::edited(const std::u32string& text)
{
    const std::string utf8 = toUtf8(text);
    m_caretFrames = 0;
    // The text is stored before the handler runs, so a correction made there with `setText`
    // stands. The handler reads the local copy, which that correction does not touch.
    setText(utf8);
    notify(m_onChange, utf8);
}

void EditBox::draw(Renderer& renderer, const Transform& transform, Color color)
{
    Panel::draw(renderer, transform, color);

    const Rect room(kPadding, 0, size().width - 2 * kPadding, size().height);
    const float textWidth = m_text.empty() ? 0 : m_label->size().width;
    // While typing, the end of a long text stays in sight, from a whole character on: no half glyph at the edge.
    float left = room.x;
    if (isEditing() && textWidth > room.width) {
        const std::u32string shownText = toUtf32(m_label->text());
        // Starts at 1 because the whole text is known to be too wide. In a room of 176 starting at
        // 12, if a text of 200 must lose 30 from its front, `left` becomes -18: the rest begins at
        // 12 and ends at 182.
        size_t first = 1;
        while (first < shownText.size() &&
               Label::measure(toUtf8(shownText.substr(first)), m_label->fontSize()).width > room.width)
            ++first;
        left = room.x - (textWidth - Label::measure(toUtf8(shownText.substr(first)), m_label->fontSize()).width);
    }
    const float middle = size().height / 2;

    Label& shown = m_text.empty() ? *m_placeholder : *m_label;
    shown.setPosition({left, middle});
    // Only the placeholder shrinks to fit; the zero check guards the division.
    if (m_text.empty() && shown.size().width > 0)
        shown.setScale(std::min(1.0f, room.width / shown.size().width));
    renderer.clipped(room, transform, [&] { shown.visit(renderer, transform, color); });

    // Shown for frames 0 to 29 and hidden for 30 to 59. It is drawn outside the clip, since text
    // that fills the room puts the caret just past its right edge.
    if (isEditing() && m_caretFrames / kCaretBlinkFrames % 2 == 0) {
        const float height = m_label->fontSize();
        renderer.fillRect({left + textWidth, middle - height / 2, kCaretWidth, height}, transform,
                          m_label->color() * color);
    }
}

} // namespace engine::ui
