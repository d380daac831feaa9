/*
 * Paints each cell of a picture on an image of its own and pastes the cells into one sheet. For
 * every layer, drawLayer() works out the place within the parent, then the pose, and draws the
 * style followed by the children, which take the layer's box as their parent. A layer with pixel
 * effects, or with children that set a blend, is first drawn apart; Effects then crops it, filters
 * it, adds the rims and lays it on the canvas.
 */
#include "draw/Compose.h"

#include "draw/Pose.h"
#include "draw/Style.h"

namespace art {
namespace {

const std::map<std::string, cairo_operator_t> kBlends = {{"normal", CAIRO_OPERATOR_OVER},
                                                         {"add", CAIRO_OPERATOR_ADD},
                                                         {"erase", CAIRO_OPERATOR_DEST_OUT},
                                                         {"inside", CAIRO_OPERATOR_ATOP},
                                                         {"behind", CAIRO_OPERATOR_DEST_OVER}};

/// A shadow, glow or outline.
struct Rim {
    double size = 0;
    Color color;
};

Rim readRim(const Args& args, const std::string& key, const std::string& defaultColor, const Box& box)
{
    // The size comes first, then an optional colour: "5%,red" on a box of 200 by 100 is a red rim
    // of 5, as per cent counts from the shorter side. Without the key the size is 0, which turns
    // the rim off.
    const Words parts = split(args.text(key, "0"), ',');
    return {std::max(0.0, toLength(parts[0], box.side())), color(parts.size() > 1 ? parts[1] : defaultColor)};
}

Box placeOf(const Args& args, const Box& parent)
{
    Box box = parent;
    if (const auto v = args.lengths("box", parent.w, parent.h); v.size() == 4)
        box = {parent.x + v[0], parent.y + v[1], v[2], v[3]};
    else if (!v.empty())
        throw BadValue("box needs x,y,w,h");
    // This replaces what "box" gave, and is measured from the parent too. With three lengths the
    // width serves as the height: "50%,50%,40%" in 200 by 100 is a square of 80 about the middle.
    if (const auto v = args.lengths("at", parent.w, parent.h); v.size() == 3 || v.size() == 4)
        box = Box::around({parent.x + v[0], parent.y + v[1]}, v[2], v.back());
    else if (!v.empty())
        throw BadValue("at needs cx,cy,w or cx,cy,w,h");

    const auto pad = args.lengths("pad", box.w, box.h);
    // A single length is read again against the height, so 10% of a box of 200 by 100 takes 20
    // from the left and right and 10 from the top and bottom.
    if (pad.size() == 1)
        return box.inset(pad[0], args.length("pad", box.h, 0));
    if (pad.size() == 2)
        return box.inset(pad[0], pad[1]);
    if (pad.size() == 4)
        return {box.x + pad[0], box.y + pad[1], box.w - pad[0] - pad[2], box.h - pad[1] - pad[3]};
    if (!pad.empty())
        throw BadValue("pad needs one, two or four lengths");
    return box;
}

/// Sends a wave down the body, growing towards the tail.
Image wiggled(const Image& body, double reach, double time, bool tailLeft)
{
    Image result(body.width(), body.height());
    Canvas canvas(result);
    // Each column is a strip one pixel wide through which the whole body is drawn, moved up or
    // down. The swing grows from 0.15 of the reach at the head to all of it at the tail, and
    // repeats whenever the time grows by 1.
    for (int x = 0; x < body.width(); ++x) {
        const double along = double(tailLeft ? body.width() - x : x) / body.width();
        const double shift = reach * (0.15 + 0.85 * along * along) * std::sin((time - along * 0.8) * kTurn);
        canvas.inside(rectangle({double(x), 0, 1, result.bounds().h}),
                      [&] { canvas.draw(body, body.bounds().moved(0, shift)); });
    }
    return result;
}

void addShine(Image& image, double progress)
{
    Canvas canvas(image);
    const Box all = image.bounds();
    // The streak's centre runs from 15% left of the image to 15% right of it. The double height
    // still covers top and bottom once the streak is turned, and ATOP keeps the light on what is
    // already drawn.
    const Box streak = Box::around(all.at(progress * 1.3 - 0.15, 0.5), all.side() * 0.5, all.h * 2);
    cairo_set_operator(canvas.context(), CAIRO_OPERATOR_ATOP);
    canvas.transformed(streak.centre(), 20, {1, 1},
                       [&] { canvas.fill(rectangle(streak), paint("h:none>white/75>none")); });
}

/// The image's shape in one colour, grown by `distance`.
Image silhouette(Image image, Color color, double distance = 0)
{
    image.tint(color.opaque());
    if (distance == 0)
        return image;
    constexpr int kDirections = 16;
    // The copies are stamped from the untouched image onto a second one, in a circle of radius
    // `distance`; stamping onto the source would make the shape grow with every step.
    Image grown = image;
    Canvas canvas(grown);
    for (int step = 0; step < kDirections; ++step) {
        const Point offset = Box::around({}, distance * 2).polar(double(step) / kDirections, 1);
        canvas.draw(image, image.bounds().moved(offset.x, offset.y));
    }
    return grown;
}

/// The pixel effects of one layer.
class Effects {
public:
    Effects(const Args& args, const Box& box, const Pose& pose)
        : m_pose(pose), m_time(args.time()), m_blur(args.length("blur", box.side(), 0)),
          m_tint(args.color("tint", "none")), m_shadow(readRim(args, "shadow", "black/60", box)),
          m_glow(readRim(args, "glow", "gold+30", box)), m_outline(readRim(args, "outline", "white", box)),
          m_blend(args.choose("blend", "normal", kBlends))
    {
    }

    bool any() const
    {
        return margin() > 0 || m_pose.recolors() || m_pose.shine || m_pose.opacity != 1 || m_tint.a > 0 ||
               m_blend != CAIRO_OPERATOR_OVER;
    }

    /// Puts a layer that was drawn apart onto the canvas.
    void apply(Canvas& canvas, const Image& drawn) const
    {
        Box area = drawn.inkBounds();
        if (area.w == 0)
            return;
        // Whole pixels keep the crop on the pixel grid. The added border is blank and gives the
        // blur, the wave and the rims room to spread.
        area = area.inset(-std::ceil(margin()));
        Image image = drawn.cropped(area);
        filter(image);
        addRims(image);
        canvas.drawUntransformed(image, area, std::clamp(m_pose.opacity, 0.0, 1.0), m_blend);
    }

private:
    // The reaches add up because each rim is made from the image with the earlier ones already on
    // it. A shadow needs 1.5 times its size: the blur spreads by the size and the drop adds half
    // of it.
    double margin() const { return m_blur + m_pose.wiggle + m_outline.size + m_glow.size + m_shadow.size * 1.5; }

    void filter(Image& image) const
    {
        if (m_pose.wiggle > 0)
            image = wiggled(image, m_pose.wiggle, m_time, m_pose.scale.x < 0);
        if (m_pose.recolors())
            image.adjust(m_pose.hue, m_pose.saturation, m_pose.brightness);
        if (m_tint.a > 0)
            image.tint(m_tint);
        if (m_pose.shine)
            addShine(image, *m_pose.shine);
        if (m_blur > 0)
            image.blur(m_blur);
    }

    void addRims(Image& image) const
    {
        // Each rim goes under what is there, so the outline ends up on top of the glow and the
        // glow on top of the shadow. Silhouettes are opaque; the colour's own alpha comes in when
        // they are put behind.
        Canvas canvas(image);
        const auto putBehind = [&](const Image& rim, double drop, Color color) {
            canvas.draw(rim, image.bounds().moved(0, drop), color.a, CAIRO_OPERATOR_DEST_OVER);
        };
        if (m_outline.size > 0)
            putBehind(silhouette(image, m_outline.color, m_outline.size), 0, m_outline.color);
        if (m_glow.size > 0) {
            Image glow = silhouette(image, m_glow.color);
            glow.blur(m_glow.size);
            // Blurring leaves a straight edge at about half strength; an alpha of 128 becomes 243
            // here, so the glow starts out bright.
            glow.strengthen(1.9);
            putBehind(glow, 0, m_glow.color);
        }
        if (m_shadow.size > 0) {
            Image shadow = silhouette(image, m_shadow.color);
            shadow.blur(m_shadow.size);
            putBehind(shadow, std::round(m_shadow.size / 2), m_shadow.color);
        }
    }

    Pose m_pose;
    double m_time;
    double m_blur;
    Color m_tint;
    Rim m_shadow;
    Rim m_glow;
    Rim m_outline;
    cairo_operator_t m_blend;
};

void drawLayer(Canvas& canvas, const Layer& layer, const Box& parent, const Cell& cell)
{
    const Args args(layer.values, &cell);
    const Box home = placeOf(args, parent);
    const Pose pose = poseOf(args, home);
    const Box box = home.moved(pose.shift.x, pose.shift.y);
    const auto drawContent = [&](Canvas& target) {
        target.transformed(box.centre(), pose.rotation, pose.scale, [&] {
            if (!layer.style.empty())
                findStyle(layer.style)->draw(target, box, args);
            for (const Layer& child : layer.children)
                locate(child.where, [&] { drawLayer(target, child, box, cell); });
        });
    };
    // Drawing a group apart keeps the blending of its layers from reaching what lies under the group.
    const bool blendsWithin =
        std::ranges::any_of(layer.children, [](auto& child) { return child.values.contains("blend"); });
    // Only direct children count for blendsWithin, as each child makes the same choice for its own
    // when it is drawn.
    if (const Effects effects(args, box, pose); effects.any() || blendsWithin)
        effects.apply(canvas, canvas.apart(drawContent));
    else
        drawContent(canvas);
    // A cairo error stays on the context, so one check after the drawing catches a failure in any
    // step made on this canvas.
    if (const cairo_status_t status = cairo_status(canvas.context()); status != CAIRO_STATUS_SUCCESS)
        throw BadValue(std::string("cannot draw this: ") + cairo_status_to_string(status));
}

} // namespace

Image drawPicture(const Picture& picture)
{
    Image whole(picture.cellWidth * picture.columns, picture.cellHeight * picture.rows);
    for (const Cell& cell : picture.cells) {
        // An image for each cell cuts off whatever reaches over its edge, so it cannot spill into
        // the neighbouring cell.
        Image image(picture.cellWidth, picture.cellHeight);
        Canvas canvas(image);
        for (const Layer& layer : cell.layers)
            locate(layer.where, [&] { drawLayer(canvas, layer, image.bounds(), cell); });
        whole.paste(image, cell.column * picture.cellWidth, cell.row * picture.cellHeight);
    }
    return whole;
}

} // namespace art
