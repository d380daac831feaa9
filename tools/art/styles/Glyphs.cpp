/*
 * Paints plain lettering, edged captions, strips of digits and emoji. The lettering painters turn
 * their arguments into a Font through fontOf, and the edged ones ask edgeOf for the outline
 * colour. Digits differ in that the cell's index selects a single character, so one text is spread
 * over a whole sheet.
 */
#include "draw/Style.h"
#include "draw/Text.h"

namespace art {
namespace {

Font fontOf(const Args& args)
{
    // The values are the share of the free space that goes to the left of the text.
    static const std::map<std::string, double> kAlignments = {{"left", 0}, {"center", 0.5}, {"right", 1}};
    return {args.text("font", "sans"), args.number("size", 0), args.choose("align", "center", kAlignments),
            args.flag("wrap")};
}

Color edgeOf(const Args& args, Color face)
{
    // Without an explicit edge, the colour is derived from the face, so changing the face changes
    // both.
    return args.has("edge") ? args.color("edge", "") : edgeFor(face);
}

void drawText(Canvas& canvas, const Box& box, const Args& args)
{
    // The colour goes through paint() and so may be a gradient, whereas the captions need a single
    // colour to derive an edge from.
    canvas.fill(lettering(args.text("text"), box.inset(0.5), fontOf(args)).shape, paint(args.text("color", "white")));
}

void drawCaptionStyle(Canvas& canvas, const Box& box, const Args& args)
{
    const Color face = args.color("color", "gold");
    drawCaption(canvas, args.text("text"), box.inset(1), face, edgeOf(args, face), fontOf(args));
}

void drawDigits(Canvas& canvas, const Box& box, const Args& args)
{
    // Tall enough for any cell that is not extremely narrow, so that all digits come out alike.
    constexpr double kNarrowest = 0.5;
    const Words run = characters(args.text("text", "0123456789"));
    // With the default text, cell 3 shows "3" and an eleventh cell throws, so a sheet that is too
    // large is reported instead of being left partly blank.
    if (size_t(args.cell().index) >= run.size())
        throw BadValue("there are more cells than characters in '" + args.text("text", "0123456789") + "'");
    const std::string& character = run[args.cell().index];
    Font font = fontOf(args);
    font.narrowest = kNarrowest;
    // size() counts bytes, so only characters of a single byte, apart from the slash, are gauged
    // by "0"; longer ones go without a gauge.
    font.gauge = character.size() == 1 && character != "/" ? "0" : "";
    const Color face = args.color("color", "gold");
    if (args.flag("plain"))
        canvas.fill(lettering(character, box.inset(0.5, box.h * 0.1), font).shape, face);
    else
        drawCaption(canvas, character, box.inset(0.2, box.h * 0.04), face, edgeOf(args, face), font);
}

void drawEmojiStyle(Canvas& canvas, const Box& box, const Args& args)
{
    drawEmoji(canvas, args.text("glyph"), box, args.flag("stretch"));
}

const StyleEntry kText{"text", "text color size font align wrap", drawText};
const StyleEntry kCaption{"caption", "text color size font edge align wrap", drawCaptionStyle};
const StyleEntry kDigits{"digits", "text color size font edge plain", drawDigits};
const StyleEntry kEmoji{"emoji", "glyph stretch", drawEmojiStyle};

} // namespace
} // namespace art
