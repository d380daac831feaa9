/*
 * Draws named symbols from a table of SVG path strings, laid out on a grid 100 units wide. The
 * style function takes a name and colour from its arguments and hands them to drawIcon, which
 * other styles can call directly. drawIcon looks up the entry, fits the grid to a square inside
 * the box, and paints the filled part before the stroked part, so that strokes lie on top.
 */
#include "styles/Icons.h"

#include "draw/Style.h"

namespace art {
namespace {

/// Path data for the filled and the stroked part; the stroke's width is on the same grid.
struct Icon {
    std::string filled;
    std::string stroked;
    // Entries that leave the width out get 18; on a square of 50 pixels that is a stroke of 18 *
    // 50 / 100 = 9 pixels.
    double width = 18;
};

// Must stay above kIcons: both are built at start-up in the order they stand here, and the table
// takes this text for two of its entries.
const std::string kSpeaker = "M4 35H24L50 12V88L24 65H4Z";

const std::map<std::string, Icon> kIcons = {
    {"close", {"", "M18 18L82 82M82 18L18 82", 20}},
    {"back", {"M2 46L44 8V32C78 32 98 52 96 92C86 68 70 60 44 60V84Z"}},
    {"next", {"", "M34 14L72 50L34 86"}},
    {"previous", {"", "M66 14L28 50L66 86"}},
    {"up", {"", "M14 66L50 28L86 66"}},
    {"down", {"", "M14 34L50 72L86 34"}},
    {"plus", {"", "M50 12V88M12 50H88", 20}},
    {"minus", {"", "M12 50H88", 20}},
    {"check", {"", "M12 54L39 80L88 22"}},
    {"menu", {"", "M12 20H88M12 50H88M12 80H88", 16}},
    {"gear",
     {"",
      "M50 22C87 22 87 78 50 78C13 78 13 22 50 22M50 9V20M50 80V91M9 50H20M80 50H91M21 21L28 28M72 72L79 79"
      "M79 21L72 28M28 72L21 79",
      19}},
    {"help", {"", "M27 30C27 2 75 2 74 30C74 46 50 46 50 64M50 90V91", 17}},
    {"info", {"", "M50 11V12M50 42V90", 20}},
    {"chat", {"M50 10C114 10 114 76 50 76Q44 76 40 75L16 94L22 69C-12 54 0 10 50 10Z"}},
    {"sound", {kSpeaker, "M65 35Q75 50 65 65M80 20Q104 50 80 80", 9}},
    {"mute", {kSpeaker, "M66 36L94 64M94 36L66 64", 10}},
    {"music",
     {"M38 80C38 98 6 100 6 82C6 66 38 62 38 80ZM88 70C88 88 56 90 56 72C56 56 88 52 88 70ZM33 14L83 4V24L33 34Z",
      "M33 78V16L83 6V68", 10}},
    {"home", {"M50 4L99 50H85V94H60V64H40V94H15V50H1Z"}},
    {"lock", {"M14 44H86V96H14Z", "M30 44V30C30 2 70 2 70 30V44", 12}},
    {"play", {"M22 8L92 50L22 92Z"}},
    {"pause", {"", "M30 16V84M70 16V84", 22}},
    {"refresh", {"M96 8V46H58Z", "M82 68C62 104 12 88 12 50C12 14 58 2 78 30", 15}},
    {"exit", {"M68 26L99 50L68 74Z", "M52 10H10V90H52M38 50H70", 13}},
    {"user", {"M50 4C80 4 80 50 50 50C20 50 20 4 50 4ZM8 96C8 42 92 42 92 96Z"}},
    {"crown", {"M2 24L28 48L50 10L72 48L98 24L86 74H14ZM14 80H86V92H14Z"}},
    {"star", {"M50 3L64 35L99 38L72 61L80 96L50 77L20 96L28 61L1 38L36 35Z"}},
    {"spade",
     {"M50 0C62 22 95 38 95 61C95 82 66 88 54 70Q56 90 68 100H32Q44 90 46 70C34 88 5 82 5 61C5 38 38 22 50 0Z"}},
    {"heart", {"M50 98C38 76 3 56 3 29C3 0 42 -6 50 25C58 -6 97 0 97 29C97 56 62 76 50 98Z"}},
    {"club",
     {"M50 1C72 1 80 26 63 43C80 31 98 42 98 60C98 84 66 90 54 66Q55 90 68 100H32Q45 90 46 66C34 90 2 84 2 60"
      "C2 42 20 31 37 43C20 26 28 1 50 1Z"}},
    {"diamond", {"M50 0Q68 28 91 50Q68 72 50 100Q32 72 9 50Q32 28 50 0Z"}},
};

void drawIconStyle(Canvas& canvas, const Box& box, const Args& args)
{
    drawIcon(canvas, args.text("name"), box, paint(args.text("color", "white")));
}

const StyleEntry kIcon{"icon", "name color", drawIconStyle};

} // namespace

void drawIcon(Canvas& canvas, const std::string& name, const Box& box, const Paint& paint, double grow)
{
    const Icon& icon = Args::entryOf(kIcons, "icon", name);
    const Box square = box.square();
    canvas.fill(svgPath(square, icon.filled), paint);
    // Half of a stroke falls inside the outline, so moving the edge out by 3 pixels takes a stroke
    // 6 wide.
    if (grow > 0)
        canvas.stroke(svgPath(square, icon.filled), paint, grow * 2);
    // The stroked part has no outline to trace, so it grows by a wider line instead: 2 * grow adds
    // `grow` pixels on either side.
    canvas.stroke(svgPath(square, icon.stroked), paint, icon.width * square.w / 100 + grow * 2);
}

} // namespace art
