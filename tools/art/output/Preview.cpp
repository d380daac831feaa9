/*
 * Draws one page that shows the chosen pictures with their names. contactSheet collects the
 * pictures that match the filter, arrange gives each a box for image and label, and the page is
 * then made just high enough and painted slot by slot. The slots point into the caller's outputs,
 * which must outlive them.
 */
#include "output/Preview.h"

#include "draw/Compose.h"
#include "draw/Text.h"

#include <algorithm>

namespace art {
namespace {

constexpr double kPageWidth = 1600;
constexpr double kGap = 10;
constexpr double kLabelHeight = 18;
constexpr double kNarrowestSlot = 64;
constexpr double kTallestPicture = 300;
constexpr double kTallestGrid = 620;
constexpr double kTallestPage = 16000;

struct Slot {
    const Picture* picture;
    Box image;
    Box label;
};

// Fills rows from left to right and starts a new one when a slot would cross the page's right
// edge.
std::vector<Slot> arrange(const std::vector<const Picture*>& pictures)
{
    std::vector<Slot> slots;
    double x = kGap, y = kGap, bottom = 0;
    for (const Picture* picture : pictures) {
        const double width = picture->cellWidth * picture->columns;
        const double height = picture->cellHeight * picture->rows;
        // A picture shown alone is limited by the page width and not by height.
        const double tallest = pictures.size() == 1 ? height : picture->rows > 1 ? kTallestGrid : kTallestPicture;
        // The 1.0 keeps small pictures from being enlarged. A lone picture 3160 wide gets (1600 -
        // 20) / 3160 = 0.5.
        const double scale = std::min({1.0, tallest / height, (kPageWidth - 2 * kGap) / width});
        const double slotWidth = std::max(std::ceil(width * scale), kNarrowestSlot);
        if (x + slotWidth > kPageWidth) {
            x = kGap;
            // bottom is the lowest label edge so far, so the new row clears even the tallest slot
            // above it.
            y = bottom + kGap;
        }
        const Box image{x + std::floor((slotWidth - width * scale) / 2), y, width * scale, height * scale};
        // The label starts on a whole pixel below the image and reaches 3 beyond the slot on both
        // sides, which still leaves 4 of the gap of 10 between neighbours.
        slots.push_back({picture, image, {x - 3, std::ceil(image.bottom()), slotWidth + 6, kLabelHeight}});
        bottom = std::max(bottom, slots.back().label.bottom());
        x += slotWidth + kGap;
    }
    return slots;
}

} // namespace

Image contactSheet(const std::vector<Output>& outputs, const std::string& filter)
{
    std::vector<const Picture*> pictures;
    for (const Output& output : outputs) {
        for (const Picture& picture : output.pictures) {
            // An empty filter is found in any name and so selects all pictures.
            if (picture.name.find(filter) != std::string::npos || output.name.find(filter) != std::string::npos)
                pictures.push_back(&picture);
        }
    }
    const std::vector<Slot> slots = arrange(pictures);
    double height = 0;
    for (const Slot& slot : slots)
        height = std::max(height, slot.label.bottom());
    // Checked before the page is made, so that a huge image is never allocated.
    if (height > kTallestPage)
        throw std::runtime_error("too many pictures for one page; choose some with --only");

    Image page(kPageWidth, height + kGap);
    Canvas canvas(page);
    canvas.fill(rectangle(page.bounds()), color("#2c3440"));
    for (const Slot& slot : slots) {
        canvas.fill(rectangle(slot.image), color("white/6"));
        canvas.draw(drawPicture(*slot.picture), slot.image);
        const std::string& name = slot.picture->name;
        // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is
        // shown.
        canvas.fill(lettering(name.substr(name.rfind('/') + 1), slot.label, {"regular", 12}).shape, color("silver"));
    }
    return page;
}

} // namespace art
