/*
 * Shows a line of text in a clipping box and decides in fit how to treat one that is too wide.
 * Every change of text or mode goes through fit, which sets the whole text, measures it, and then
 * cuts it or starts the marquee. In scroll mode a tap on the resting text runs the marquee again.
 */
#include "LibExSrc/ClipText.h"

#include "core/CUtilEx.h"

using namespace engine;

ClipText::ClipText(Size clip, std::string text, int fontSize)
    : m_text(std::move(text)), m_fontSize(fontSize), m_label(addAt<Label>({.tag = 0}, "", float(fontSize)))
{
    setSize(clip);
    m_label.setAnchor(anchor());
    fit();

    const auto began = [this](const Touch& touch) { return m_label.hitTest(touch.location); };
    const auto ended = [this](const Touch&) {
        // A running marquee is left alone, so a tap can't restart it halfway.
        if (m_mode == emClipType::Scroll && overflows() && m_label.actionCount() == 0)
            runMarquee(home());
    };
    setTouchListener({.began = began, .ended = ended, .swallows = false});
}

std::shared_ptr<ClipText> ClipText::createClipText(Size clip, std::string text, int fontSize)
{
    return make<ClipText>(clip, std::move(text), fontSize);
}

void ClipText::setString(std::string text)
{
    m_text = std::move(text);
    fit();
}

void ClipText::setClipMode(emClipType mode, std::string suffix)
{
    m_mode = mode;
    m_suffix = std::move(suffix);
    fit();
}

void ClipText::setAnchorPoint(Vec2 anchor)
{
    setAnchor(anchor);
    setTextAnchorPoint(anchor);
}

void ClipText::setTextAnchorPoint(Vec2 anchor)
{
    // The anchor goes first, since home and entrance are worked out from it.
    m_label.setAnchor(anchor);
    m_label.setPosition(home());
    if (m_mode == emClipType::Scroll && overflows())
        runMarquee(entrance());
}

void ClipText::fit()
{
    m_label.setText(m_text);
    // The label is put back only if it was moving, so a position set by setTextPosition outlasts a
    // new text.
    if (m_label.actionCount() > 0) {
        m_label.stopAllActions();
        m_label.setPosition(home());
    }
    if (!overflows())
        return;
    if (m_mode == emClipType::Scroll)
        return runMarquee(entrance());

    bool cut = false;
    // One font size of width is kept back for the suffix: a box of 200 with font size 20 leaves
    // 180 for the head.
    const std::string head = CUtilEx::spliteUTF8Str(m_text, m_fontSize, int(size().width) - m_fontSize, cut);
    m_label.setText(cut ? head + m_suffix + m_suffix + m_suffix : head);
}

Vec2 ClipText::home() const
{
    return {size().width * m_label.anchor().x, size().height * m_label.anchor().y};
}

// Puts the text's left edge on the box's right edge: a text of 300 anchored at 0.5 in a box of 200
// gets x = 150 + 200 = 350.
Vec2 ClipText::entrance() const
{
    return {m_label.size().width * m_label.anchor().x + size().width, home().y};
}

void ClipText::runMarquee(Vec2 from)
{
    constexpr int kRounds = 3;
    constexpr float kLeastRoundSeconds = 5;
    constexpr float kPauseSeconds = 1.5;
    constexpr float kReturnSeconds = 3;

    const float width = m_label.size().width;
    // Longer texts get more time: 600 in a box of 200 takes 2 * 600 / 200 + 5 = 11 seconds. The
    // lower bound of 1 avoids dividing by an empty box's width.
    const float seconds = 2 * width / std::max(size().width, 1.0f) + kLeastRoundSeconds;
    const Action round =
        act::sequence(act::moveTo(seconds, {-width, from.y}), act::delay(kPauseSeconds), act::place(entrance()));
    m_label.stopAllActions();
    m_label.setPosition(from);
    m_label.runAction(act::sequence(act::repeat(round, kRounds), act::moveTo(kReturnSeconds, home())));
}
