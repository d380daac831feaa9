/*
 * Paints playing cards, singly or as a sheet with one card to a cell. drawCard and drawCardSheet
 * settle on a face code such as "Td", "big" or "back" and hand it to drawAnyCard, which lays down
 * the shadow and the paper and then calls the painter for a joker, a back or a suited face. Those
 * painters rely on the paper being there already, and they measure mostly in fractions of the
 * card's box, so that one layout serves many sizes. The suit, figure and pip tables also decide
 * which suited codes exist: drawFace throws BadValue for a code they don't cover.
 */
#include "draw/Style.h"
#include "draw/Text.h"
#include "styles/Finish.h"
#include "styles/Icons.h"

namespace art {
namespace {

/// Below this width a card shows one large suit in place of its pips or figure.
constexpr double kSmallCard = 72;

// drawCourt picks the robe by whether the ink's red part exceeds 0.5, so the two inks have to stay
// on opposite sides of that value.
constexpr Color kRedInk{0.82, 0.09, 0.12};
constexpr Color kBlackInk{0.09, 0.09, 0.11};

struct Suit {
    std::string icon;
    Color ink;
};

const std::map<std::string, Suit> kSuits = {
    {"d", {"diamond", kRedInk}}, {"c", {"club", kBlackInk}}, {"h", {"heart", kRedInk}}, {"s", {"spade", kBlackInk}}};

const Values kCourtFigures = {{"J", "💂🏻"}, {"Q", "👸🏼"}, {"K", "🤴🏻"}};

/// The heights of the pips in the two outer columns and in the middle one, from 0 (top) to 1.
struct Pips {
    std::vector<double> outer;
    std::vector<double> middle;
};

// Outer heights count twice, once for each side column, so twice their number plus the middle ones
// must equal the rank: "9" has 4 * 2 + 1. Ten is keyed "10" here, although a sheet spells it "T".
const std::map<std::string, Pips> kPips = {
    {"2", {{}, {0, 1}}},
    {"3", {{}, {0, 0.5, 1}}},
    {"4", {{0, 1}, {}}},
    {"5", {{0, 1}, {0.5}}},
    {"6", {{0, 0.5, 1}, {}}},
    {"7", {{0, 0.5, 1}, {0.25}}},
    {"8", {{0, 0.5, 1}, {0.25, 0.75}}},
    {"9", {{0, 0.333, 0.667, 1}, {0.5}}},
    {"10", {{0, 0.333, 0.667, 1}, {0.167, 0.833}}},
};

double cornerOf(const Box& card)
{
    return card.w * 0.075;
}

void drawPaper(Canvas& canvas, const Box& card)
{
    const Shape shape = rectangle(card, cornerOf(card));
    canvas.fill(shape, paint("d:white>#fdfbf5>#ece6d6"));
    canvas.stroke(shape, color("#77706a"), 1);
}

// Runs `drawing` twice, the second time after half a turn about the card's centre, so it must
// paint the same thing when called again.
void bothWaysUp(Canvas& canvas, const Box& card, const Canvas::Drawing& drawing)
{
    drawing();
    canvas.transformed(card.centre(), 180, {1, 1}, drawing);
}

/// The rank over its suit in the top left corner, `width` wide.
void drawIndex(Canvas& canvas, const Box& card, const std::string& rank, const Suit& suit, double width)
{
    // The height follows the width but stops at 0.34 of the card's height, which reins in the
    // index on low, wide cards. On a card of 100 by 140 with a width of 21.5, the letter is 23.65
    // high and the suit's box starts about 24.6 below the letter's top, before it is scaled down.
    const Box letter{card.x + card.w * 0.045, card.y + card.w * 0.065, width, std::min(width * 1.1, card.h * 0.34)};
    canvas.fill(lettering(rank, letter, {.narrowest = 0.55, .gauge = rank == "Q" ? "" : "0"}).shape, suit.ink);
    drawIcon(canvas, suit.icon, letter.moved(0, letter.h * 1.04).scaled(0.76), suit.ink);
}

/// The rank with its suit to its right, all in a strip along the top edge: what a card shows when the next card of
/// a tight column covers all of it below that strip.
Box besideIndexLetter(const Box& card)
{
    return {card.x + card.w * 0.05, card.y + card.w * 0.05, card.w * 0.3, card.h * 0.26};
}

// Centres the mark on the letter's height. A letter box of 18 by 21.84 gets a mark of about 14.4,
// placed 0.72 to its right.
Box besideIndexMark(const Box& letter)
{
    const double size = letter.h * 0.66;
    return {letter.right() + letter.w * 0.04, letter.y + (letter.h - size) / 2, size, size};
}

void drawIndexBeside(Canvas& canvas, const Box& card, const std::string& rank, const Suit& suit)
{
    const Box letter = besideIndexLetter(card);
    canvas.fill(lettering(rank, letter, {.narrowest = 0.45, .gauge = rank == "Q" ? "" : "0"}).shape, suit.ink);
    drawIcon(canvas, suit.icon, besideIndexMark(letter), suit.ink);
}

void drawPips(Canvas& canvas, const Box& card, const Pips& pips, const Suit& suit)
{
    const Box field = card.part(0.36, 0.22, 0.28, 0.56);
    // The more rows the outer columns have, the smaller the pips, so that four rows don't run into
    // each other. On a card of 100 by 140 the width is the limit, and the sizes are 23, 18 and
    // 15.5.
    const double size = std::min(card.w, card.h * 0.72) * (pips.outer.empty()      ? 0.23
                                                           : pips.outer.size() < 4 ? 0.18
                                                                                   : 0.155);
    const auto pip = [&](double x, double y) {
        // Pips below the middle stand on their heads, as if seen from the other end of the card;
        // one at exactly 0.5 stays upright.
        canvas.transformed(field.at(x, y), y > 0.5 ? 180 : 0, {1, 1},
                           [&] { drawIcon(canvas, suit.icon, Box::around(field.at(x, y), size), suit.ink); });
    };
    for (double y : pips.outer) {
        pip(0, y);
        pip(1, y);
    }
    for (double y : pips.middle)
        pip(0.5, y);
}

void drawCourt(Canvas& canvas, const Box& card, const std::string& figure, const Suit& suit)
{
    // The window is centred on the card (0.275 + 0.45 / 2 and 0.13 + 0.74 / 2 are both 0.5), so
    // the half turn in bothWaysUp maps it onto itself. Moving it off centre would split the two
    // halves of the figure.
    const Box window = card.part(0.275, 0.13, 0.45, 0.74);
    const Shape outline = rectangle(window, card.w * 0.03);
    const Color robe = color(suit.ink.r > 0.5 ? "red" : "blue-20");
    canvas.fill(outline, paint("cream>gold+45>cream"));
    canvas.inside(outline, [&] {
        bothWaysUp(canvas, card, [&] {
            // The shoulders reach to 50.5, just past the middle, so that the two halves overlap
            // instead of leaving a gap. The medal then covers the centre of the join.
            const Shape shoulders = svgPath(window, "M0 50.5V44Q10 34 50 33Q90 34 100 44V50.5Z");
            canvas.fill(shoulders, downwards({robe.lighter(0.1), robe.darker(0.3)}));
            canvas.stroke(svgPath(window, "M18 37L50 50L82 37"), color("gold+20"), card.w * 0.02);
            drawEmoji(canvas, figure, window.part(0, 0.02, 1, 0.4));
        });
    });
    const Box medal = Box::around(card.centre(), card.w * 0.15);
    canvas.fill(ellipse(medal), color("cream"));
    drawIcon(canvas, suit.icon, medal.scaled(0.68), suit.ink);
    canvas.stroke(outline, color("gold-25"), std::max(1.0, card.w * 0.01));
}

void drawFace(Canvas& canvas, const Box& card, const std::string& face, bool indexBeside)
{
    // The last character is the suit and what precedes it is the rank, so "Th" and "10h" name the
    // same card. Both are checked before the lookups with at(), so that a bad code is reported as
    // BadValue with its full text.
    std::string rank = face.substr(0, face.size() - 1);
    rank = rank == "T" ? "10" : rank;
    if (!kSuits.contains(face.substr(face.size() - 1)) ||
        !(rank == "A" || kCourtFigures.contains(rank) || kPips.contains(rank)))
        throw BadValue("unknown card '" + face + "'");
    const Suit& suit = kSuits.at(face.substr(face.size() - 1));
    // The width is that of the card after drawAnyCard has taken 1.5 off each side, so a box has to
    // be 75 wide to get pips or a figure.
    if (card.w < kSmallCard) {
        if (indexBeside)
            drawIndexBeside(canvas, card, rank, suit);
        else
            drawIndex(canvas, card, rank, suit, card.w * 0.36);
        // The large suit starts at 0.42 of the width, just right of the corner index, which ends
        // at 0.045 + 0.36 = 0.405.
        return drawIcon(canvas, suit.icon, card.part(0.42, 0.5, 0.52, 0.46), suit.ink);
    }
    bothWaysUp(canvas, card, [&] { drawIndex(canvas, card, rank, suit, card.w * 0.215); });
    if (rank == "A")
        drawIcon(canvas, suit.icon, card.scaled(0.48), downwards({suit.ink.lighter(0.15), suit.ink.darker(0.15)}));
    else if (kCourtFigures.contains(rank))
        drawCourt(canvas, card, kCourtFigures.at(rank), suit);
    else
        drawPips(canvas, card, kPips.at(rank), suit);
}

void drawJoker(Canvas& canvas, const Box& card, bool big, bool indexBeside)
{
    const Color ink = big ? kRedInk : kBlackInk;
    if (indexBeside && card.w < kSmallCard) {
        const Box letter = besideIndexLetter(card);
        canvas.fill(lettering("J", letter).shape, ink);
        drawEmoji(canvas, "🤡", besideIndexMark(letter).scaled(1.3));
        drawEmoji(canvas, "🤡", card.part(0.3, 0.45, 0.6, 0.45));
        return;
    }
    // The letters run down the left edge in steps of 1.16 times their height. On a small card the
    // fifth one ends at 0.05 + 4 * 0.174 + 0.15, about 0.9 of the card's height, so larger letters
    // would soon leave the card.
    Box letter = card.part(0.05, 0.05, card.w < kSmallCard ? 0.26 : 0.19, card.w < kSmallCard ? 0.15 : 0.115);
    for (const std::string& character : characters("JOKER")) {
        canvas.fill(lettering(character, letter).shape, ink);
        letter.y += letter.h * 1.16;
    }
    const Box figure = card.part(0.31, 0.2, 0.62, 0.72);
    const Shape cap = svgPath(figure.part(0, 0, 1, 0.42),
                              "M20 100Q22 55 2 52Q28 22 40 62Q40 25 50 4Q60 25 60 62Q72 22 98 52Q78 55 80 100Z");
    // The jester is painted on a layer of its own, so that the adjustment for the small joker
    // changes the picture and not the paper or the lettering.
    Image jester = canvas.apart([&](Canvas& layer) {
        layer.fill(star(figure.part(0.02, 0.62, 0.96, 0.32), 10, 0.7), paint("gold+30>orange"));
        layer.fill(cap, paint("h:red>red>gold>blue>blue"));
        for (const Point bell : {figure.at(0.03, 0.22), figure.at(0.5, 0.02), figure.at(0.97, 0.22)})
            layer.fill(ellipse(Box::around(bell, figure.w * 0.12)), metal(color("gold")));
        drawEmoji(layer, "🤡", figure.part(0.08, 0.31, 0.84, 0.5));
    });
    if (!big)
        jester.adjust(0, 0, 0.9);
    canvas.drawUntransformed(jester, jester.bounds(), 1, CAIRO_OPERATOR_OVER);
}

void drawBack(Canvas& canvas, const Box& card, Color base)
{
    const Box field = card.inset(std::max(2.0, card.w * 0.055));
    const Shape outline = rectangle(field, cornerOf(card) * 0.6);
    const double step = std::max(7.0, card.w * 0.11);
    const double line = std::max(0.7, card.w * 0.009);
    canvas.fill(outline, downwards({base.darker(0.1), base.darker(0.45)}));
    canvas.inside(outline, [&] {
        // Each square is as wide as the field is high and holds two crossing diagonals. Starting a
        // whole square to the left lets lines enter through the left edge too; otherwise that side
        // would lack part of the lattice. The clip trims what sticks out.
        for (double x = -field.h; x < field.w; x += step) {
            const Box diagonal{field.x + x, field.y, field.h, field.h};
            canvas.stroke(svgPath(diagonal, "M0 0L100 100M100 0L0 100"), base.lighter(0.6).faded(0.3), line);
        }
    });
    canvas.stroke(rectangle(field.inset(card.w * 0.04), cornerOf(card) * 0.4), color("gold+30"), line * 1.3);
    const Shape lozenge = star(field.scaled(0.62), 2, 1);
    canvas.fill(lozenge, base.darker(0.55));
    canvas.stroke(lozenge, metal(color("gold")), line * 2.2);
    drawIcon(canvas, "spade", field.scaled(0.27), metal(color("gold")));
}

void drawAnyCard(Canvas& canvas, const Box& box, const std::string& face, const Args& args)
{
    const Box card = box.inset(1.5);
    const bool indexBeside = args.option("index", "corner beside") == "beside";
    if (face == "empty" || card.side() <= 0)
        return;
    // This stroke is centred on the card's edge, so it reaches 1.5 outwards, just the margin left
    // by the inset. It must come before the paper, which hides its inner half.
    canvas.stroke(rectangle(card, cornerOf(card)), color("black/16"), 3);
    drawPaper(canvas, card);
    if (face == "big" || face == "small") {
        drawJoker(canvas, card, face == "big", indexBeside);
    } else if (face == "back") {
        drawBack(canvas, card, args.color("back", "blue"));
    } else if (face == "broken") {
        drawBack(canvas, card, color("grey"));
        canvas.stroke(svgPath(card, "M62 1L44 24L60 40L38 58L54 76L40 99M60 40L84 48M38 58L16 52"), color("dark"),
                      card.w * 0.035);
    } else {
        drawFace(canvas, card, face, indexBeside);
    }
}

void drawCard(Canvas& canvas, const Box& box, const Args& args)
{
    drawAnyCard(canvas, box, args.text("face", "back"), args);
}

void drawCardSheet(Canvas& canvas, const Box& box, const Args& args)
{
    const std::string suits = args.text("suits", "dchs");
    const std::string ranks = args.text("ranks", "A23456789TJQK");
    const Words extra = split(args.text("extra", "big,small,back"), ',');
    // Columns are ranks and rows are suits unless `across` swaps them. With the defaults, column 9
    // of row 2 gives 'T' and 'h', hence "Th". The row after the last suit takes the extras, where
    // an empty entry leaves its cell blank, and cells beyond the lists stay blank as well.
    size_t rank = args.cell().column;
    size_t suit = args.cell().row;
    if (args.option("across", "ranks suits") == "suits")
        std::swap(rank, suit);
    if (suit < suits.size() && rank < ranks.size())
        drawAnyCard(canvas, box, {ranks[rank], suits[suit]}, args);
    else if (suit == suits.size() && rank < extra.size() && !extra[rank].empty())
        drawAnyCard(canvas, box, extra[rank], args);
}

const StyleEntry kCard{"card", "face back index", drawCard};
const StyleEntry kCards{"cards", "suits ranks extra back across index", drawCardSheet};

} // namespace
} // namespace art
