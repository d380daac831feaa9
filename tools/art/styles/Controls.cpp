/*
 * Paints the parts of a user interface: buttons, tabs, check boxes, toggles, and the tracks, bars
 * and thumbs of sliders. Each painter reads its arguments, shrinks the box to leave room for edges
 * or a shadow, and builds the control from the shared slabs, hollows and trims before any
 * lettering or symbol goes on top. The entries at the end tie the painters to style names, and
 * drawToggle uses such a name to borrow the thumb.
 */
#include "draw/Style.h"
#include "draw/Text.h"
#include "styles/Finish.h"
#include "styles/Icons.h"

namespace art {
namespace {

// A glyph and an icon may be given together, in which case the icon lies over the glyph. The icon
// is drawn twice, first in a dark shade of the surface and a little lower, so that the pale copy
// on top keeps a visible edge. The inset by `rim` makes room for that edge.
void drawSymbol(Canvas& canvas, const Box& box, const Args& args, Color surface)
{
    drawEmoji(canvas, args.text("glyph"), box.scaled(1.18));
    if (!args.has("icon"))
        return;
    const double rim = std::max(1.0, box.side() * 0.055);
    const Box inner = box.inset(rim);
    drawIcon(canvas, args.text("icon"), inner.moved(0, rim * 0.4), surface.darker(0.62), rim);
    drawIcon(canvas, args.text("icon"), inner, color("#fffaf0"));
}

/// The caption, the symbol, or the symbol followed by the caption.
void drawButtonContent(Canvas& canvas, const Box& box, const Args& args, Color surface)
{
    const std::string text = args.text("text");
    const double size = args.number("size", 0);
    if (text.empty() || !(args.has("icon") || args.has("glyph"))) {
        drawSymbol(canvas, box, args, surface);
        return drawLabel(canvas, text, box, surface, size);
    }
    // A box that is nearly square has no room for words beside the symbol, so they go underneath.
    // The two parts run from -0.1 to 1.12 of the height, so they rely on the margin that
    // drawButton leaves around the content.
    if (box.w < box.h * 1.5) {
        drawSymbol(canvas, box.part(0, -0.1, 1, 0.68), args, surface);
        return drawLabel(canvas, text, box.part(0, 0.62, 1, 0.5), surface, size);
    }
    const double symbol = box.h * 1.15;
    // The caption's width is only estimated from its number of characters, to centre symbol and
    // words as a group. For two characters without a size in a box of 200 by 40, the symbol takes
    // 46 and the words 72, which leaves 41 free on either side.
    const double words = std::min(box.w - symbol, characters(text).size() * (size > 0 ? size * 1.1 : box.h * 0.9));
    const double left = box.centre().x - (symbol + words) / 2;
    drawSymbol(canvas, {left, box.y, box.h, box.h}, args, surface);
    drawLabel(canvas, text, {left + symbol, box.y, words, box.h}, surface, size);
}

void drawButton(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "gold");
    const std::string shape = args.option("shape", "rect pill round");
    const bool round = shape == "round";
    Box body = aboveShadow(round ? box.square() : box);
    const double radius = shape == "rect" ? std::min(body.side() * 0.26, 18.0) : body.side() / 2;
    canvas.shadow(rectangle(body, radius), shadowRoom(box) * 1.3);
    if (round) {
        canvas.fill(ellipse(body), color("gold-70"));
        canvas.fill(ellipse(body.inset(0.8)), metal(color("gold")));
        // From here on `body` is the face inside the gold rim, so `radius`, which was taken from
        // the whole disc, no longer fits it. A disc of 60 leaves a face of 51.6 with a radius of
        // 25.8.
        body = body.inset(std::max(2.0, body.w * 0.07));
    }
    drawGlossy(canvas, body, round ? body.w / 2 : radius, base);
    const double side = body.side();
    const Box content = round ? body.inset(side * (args.has("text") ? 0.11 : 0.2), side * 0.2)
                              : body.inset(side * (shape == "pill" ? 0.28 : 0.17), body.h * 0.19);
    // The small lift follows the slab, whose lower bevel is thicker than its upper one, so that
    // its face sits slightly above the middle.
    drawButtonContent(canvas, content.moved(0, -side * 0.02), args, base);
}

// Both states share the body and its radius, so switching a tab doesn't move its outline. Only the
// active one is a raised slab; the other is a flat, dark plate with dimmer lettering.
void drawTab(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "gold");
    const Box body = box.inset(2);
    const double radius = std::min(body.side() * 0.22, 14.0);
    const Box label = body.inset(body.side() * 0.18, body.h * 0.12);
    if (args.flag("on")) {
        drawGlossy(canvas, body, radius, base);
        return drawLabel(canvas, args.text("text"), label, base, args.number("size", 0));
    }
    canvas.fill(rectangle(body, radius), downwards({base.darker(0.68).faded(0.9), base.darker(0.86).faded(0.9)}));
    canvas.stroke(rectangle(body.inset(0.5), radius), base.faded(0.55), 1.4);
    canvas.fill(lettering(args.text("text"), label.scaled(0.86), {.size = args.number("size", 0)}).shape,
                base.lighter(0.5).faded(0.85));
}

// "0" draws the empty box, "1" the box with its mark, and "mark" the mark alone, which can be laid
// over a box drawn earlier.
void drawCheck(Canvas& canvas, const Box& box, const Args& args)
{
    const std::string state = args.option("on", "0 1 mark");
    const bool round = args.option("shape", "box round") == "round";
    const Box body = box.square().scaled(0.84);
    const double radius = body.w * (round ? 0.5 : 0.2);
    if (state != "mark") {
        drawSunken(canvas, body, radius, color("#1c1410/85"));
        drawTrim(canvas, rectangle(body, radius), color("gold"), std::max(1.5, body.w * 0.06));
    }
    if (state != "0" && round) {
        drawGlossy(canvas, body.scaled(0.62), body.w * 0.31, color("green+10"));
    } else if (state != "0") {
        drawIcon(canvas, "check", body.scaled(0.78), color("green-70"), 1.5);
        drawIcon(canvas, "check", body.scaled(0.78), paint("#d2ff7a>#3fc62c"));
    }
}

void drawThumb(Canvas& canvas, const Box& box, const Args& args)
{
    const Box body = aboveShadow(box);
    const Color base = args.color("color", "gold");
    canvas.shadow(pill(body), shadowRoom(box) * 1.3);
    drawGlossy(canvas, body, body.side() / 2, base);
    // The gradient runs from dark to light, against that of the slab around it, which makes the
    // middle look pressed in.
    canvas.fill(pill(body.scaled(0.4)), downwards({base.darker(0.3), base.lighter(0.6)}));
}

void drawToggle(Canvas& canvas, const Box& box, const Args& args)
{
    const bool on = args.flag("on");
    const Box slot = box.inset(2, box.h * 0.12);
    drawSunken(canvas, slot, slot.h / 2, color(on ? "green" : "dark/85"));
    drawTrim(canvas, pill(slot), color("gold"), 1.5);
    // The word fills the part of the slot that the thumb leaves free. In a box of 100 by 40 the
    // thumb covers 60 to 100 when on, with the word from 9.12 to 60; when off, the thumb covers 0
    // to 40 and the word starts there.
    const Box word{on ? box.x + slot.h * 0.3 : box.x + box.h, slot.y, box.w - box.h - slot.h * 0.3, slot.h};
    canvas.fill(lettering(on ? "开" : "关", word.inset(0, slot.h * 0.22)).shape, color(on ? "white" : "silver"));
    drawStyle(canvas, "thumb", {on ? box.right() - box.h : box.x, box.y, box.h, box.h},
              {{"color", on ? "gold" : "silver"}});
}

void drawTrack(Canvas& canvas, const Box& box, const Args& args)
{
    drawSunken(canvas, box, box.side() / 2, args.color("color", "#140e0c/80"));
    canvas.stroke(pill(box.inset(0.7)), color("gold/55"), 1.2);
}

void drawBar(Canvas& canvas, const Box& box, const Args& args)
{
    // The inset keeps a bar inside the rim of a track drawn in the same box; on thin bars it
    // shrinks to a tenth of the side, so that something is left to fill.
    const Box body = box.inset(std::min(2.0, box.side() * 0.1));
    drawGlossy(canvas, body, body.side() / 2, args.color("color", "gold"));
}

const StyleEntry kButton{"button", "text color shape icon glyph size", drawButton};
const StyleEntry kTab{"tab", "text on color size", drawTab};
const StyleEntry kCheck{"check", "on shape", drawCheck};
const StyleEntry kToggle{"toggle", "on", drawToggle};
const StyleEntry kTrack{"track", "color", drawTrack};
const StyleEntry kBar{"bar", "color", drawBar};
const StyleEntry kThumb{"thumb", "color", drawThumb};

} // namespace
} // namespace art
