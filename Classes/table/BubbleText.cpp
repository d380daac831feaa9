/*
 * Cuts a text to a line limit by setting trial texts on the label itself and counting the lines
 * they take.
 */
#include "table/BubbleText.h"

#include "engine/Text.h"

namespace table {

void setBubbleText(engine::Label& label, const std::string& text, size_t mostLines)
{
    label.setText(text);
    if (label.lineCount() <= mostLines)
        return;
    const std::u32string characters = engine::toUtf32(text);
    const auto cutAfter = [&](size_t kept) { label.setText(engine::toUtf8(characters.substr(0, kept)) + "..."); };
    // The longest beginning that still fits with its tail.
    size_t fits = 0;
    size_t tooLong = characters.size();
    // With 10 characters of which 6 fit, the trials are 5, 7 and 6.
    while (tooLong - fits > 1) {
        const size_t middle = std::midpoint(fits, tooLong);
        cutAfter(middle);
        (label.lineCount() <= mostLines ? fits : tooLong) = middle;
    }
    // The last trial may have been too long, so the best one is set again.
    cutAfter(fits);
}

} // namespace table
