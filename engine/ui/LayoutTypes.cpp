/*
 * Turns a layout's description of a node into the node itself, with one maker function for each
 * type name in the table at the end. findLayoutType looks up the entry, and its maker creates the
 * widget, falls back on kit pictures or default sizes where keys are absent, and applies the keys
 * through the shared apply functions. Order matters inside the makers: defaults and skins come
 * first, so that what the layout says is applied over them. The makers keep no state, and wrong
 * words or values are reported through the spec.
 */
#include "engine/ui/LayoutTypes.h"

#include "engine/Text.h"
#include "engine/ui/Ui.h"

namespace engine::ui {
namespace {

constexpr float kOutlineWidth = 2;
constexpr Size kEditSize{300, 52};
constexpr Size kKitDigitCell{22, 32};
constexpr char kKitFirstDigit = '+';
// Beginnings of picture names, not whole ones: "ui/panel" also covers a name such as
// "ui/panel_dark.png".
constexpr std::array kSlicedKitPictures{"ui/panel",  "ui/dialog", "ui/shade",        "ui/field",
                                        "ui/button", "ui/tab",    "ui/slider_track", "ui/slider_bar"};

/// The value that goes with the key's word; the first one when the key is absent.
template <class Value>
Value choice(const LayoutSpec& spec, std::string_view key,
             std::initializer_list<std::pair<std::string_view, Value>> options)
{
    // The first option's word is the fallback text, so an absent key matches it in the loop
    // without a complaint. The list must therefore hold at least one option.
    const std::string word = spec.text(spec[key], options.begin()->first);
    for (const auto& [name, value] : options) {
        if (name == word)
            return value;
    }
    // A string_view need not end in a zero, so the key is printed with its length. An unknown word
    // is reported and then treated like an absent key.
    spec.complain(format("%.*s cannot be %s", static_cast<int>(key.size()), key.data(), word.c_str()));
    return options.begin()->second;
}

// Without the key the node keeps the size it already has, such as the default that its maker
// passed in.
void applySize(Node& node, const LayoutSpec& spec)
{
    if (spec.has("size"))
        node.setSize(spec.size(spec["size"]));
}

void applySizeAndTint(Node& node, const LayoutSpec& spec)
{
    applySize(node, spec);
    if (spec.has("color"))
        node.setColor(spec.color(spec["color"]));
}

// Four numbers are the borders one by one, a single number is the same border on all sides, and
// true leaves the borders to setSliced. An absent key changes nothing, so slicing that a maker has
// already turned on stays.
void applySlice(ImageView& image, const LayoutSpec& spec)
{
    const Json slice = spec["slice"];
    if (slice.isArray()) {
        image.setSliced({spec.number(slice[0]), spec.number(slice[1]), spec.number(slice[2]), spec.number(slice[3])});
    } else if (slice.isNumber()) {
        const float border = spec.number(slice);
        image.setSliced({border, border, border, border});
    } else if (spec.flag(slice)) {
        image.setSliced();
    } else if (slice) {
        image.setSliced({});
    }
}

void applyFont(Label& label, const LayoutSpec& spec)
{
    label.setFontSize(spec.number(spec["font"], label.fontSize()));
    if (spec.has("bold"))
        label.setBold(spec.flag(spec["bold"]));
    if (spec.has("color"))
        label.setColor(spec.color(spec["color"]));
    // Two elements are a colour and a width, as in ["brown", 3]. Anything else is a colour alone
    // and gets kOutlineWidth; a colour written as an array of three or four parts is not mistaken
    // for a pair.
    if (const Json outline = spec["outline"]; outline.size() == 2)
        label.setOutline(spec.color(outline[0]), spec.number(outline[1]));
    else if (outline)
        label.setOutline(spec.color(outline), kOutlineWidth);
    if (spec.has("shadow"))
        label.setShadow(spec.color(spec["shadow"]));
    label.setText(spec.text(spec["text"]));
}

// Here "color" is the colour of the title, not a tint of the button. The outline is cleared before
// applyFont runs, so an "outline" in the layout still takes effect on a coloured title.
void applyCaption(Button& button, const LayoutSpec& spec)
{
    // The dark outline that sets off a white title would smear a coloured one.
    if (spec.has("color"))
        button.titleLabel().setOutline(kTransparent, 0);
    applyFont(button.titleLabel(), spec);
    applySlice(button.face(), spec);
    applySize(button, spec);
}

// "color" tints the panel, while "fill" sets the colour of its background. "slice" counts only
// together with "pic", because it goes to the image that setBackground returns.
void applyBackground(Panel& panel, const LayoutSpec& spec)
{
    applySizeAndTint(panel, spec);
    if (spec.has("fill"))
        panel.setBackgroundColor(spec.color(spec["fill"]));
    if (spec.has("pic"))
        applySlice(panel.setBackground(spec.text(spec["pic"])), spec);
}

// The view starts as large as its parent, and "size" may change that. Percentages in "content" are
// shares of the parent as well, not of the view: "200%" in a parent 400 wide is 800, even if the
// view is only 300 wide. Without "content" both sides are 0.
template <class View>
std::shared_ptr<View> makeScrolling(const LayoutSpec& spec)
{
    auto view =
        make<View>(spec.parentSize(), spec.flag(spec["horizontal"]) ? Direction::Horizontal : Direction::Vertical);
    applyBackground(*view, spec);
    view->setContentSize(spec.size(spec["content"]));
    view->setBounce(spec.flag(spec["bounce"]));
    return view;
}

std::shared_ptr<Node> makeNode(const LayoutSpec& spec)
{
    auto node = make<Node>();
    applySizeAndTint(*node, spec);
    return node;
}

std::shared_ptr<Node> makeImage(const LayoutSpec& spec)
{
    const std::string picture = spec.text(spec["pic"]);
    auto image = make<ImageView>(picture);
    // Must come before applySlice, so that a "slice" in the layout has the last word over this
    // default for kit pictures.
    if (std::ranges::any_of(kSlicedKitPictures, [&](std::string_view stem) { return picture.starts_with(stem); }))
        image->setSliced();
    applySlice(*image, spec);
    applySizeAndTint(*image, spec);
    // "x" flips one axis, "y" the other and "xy" both, since the first letter is tested for x and
    // the last for y. Without the key neither test holds.
    const std::string flip = spec.text(spec["flip"]);
    image->setFlippedX(flip.starts_with('x'));
    image->setFlippedY(flip.ends_with('y'));
    image->setBlend(spec.flag(spec["additive"]) ? Blend::Additive : Blend::Normal);
    return image;
}

std::shared_ptr<Node> makeLabel(const LayoutSpec& spec)
{
    auto label = make<Label>();
    // "size" is the box for the text here, and without it both dimensions are 0. The "color" key
    // is left to applyFont.
    label->setDimensions(spec.size(spec["size"]));
    label->setAlignment(
        choice<Align>(spec, "align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}}),
        choice<VerticalAlign>(
            spec, "valign",
            {{"top", VerticalAlign::Top}, {"center", VerticalAlign::Center}, {"bottom", VerticalAlign::Bottom}}));
    applyFont(*label, spec);
    return label;
}

// A picture of the layout's own brings its cell size and first character, "0" unless "first" says
// otherwise. Without "pic" those two keys are not read: the kit's strip for the skin is used,
// "ui/digits_gold.png" by default, with its fixed cell and first character.
std::shared_ptr<Node> makeDigits(const LayoutSpec& spec)
{
    auto digits = make<AtlasLabel>();
    if (spec.has("pic"))
        digits->setStrip(spec.text(spec["pic"]), spec.size(spec["cell"]), spec.text(spec["first"], "0")[0]);
    else
        digits->setStrip("ui/digits_" + spec.text(spec["skin"], "gold") + ".png", kKitDigitCell, kKitFirstDigit);
    digits->setText(spec.text(spec["text"]));
    applySizeAndTint(*digits, spec);
    return digits;
}

std::shared_ptr<Node> makePanel(const LayoutSpec& spec)
{
    auto panel = make<Panel>();
    applyBackground(*panel, spec);
    return panel;
}

std::shared_ptr<Node> makeButton(const LayoutSpec& spec)
{
    const auto pictures = spec.pictures(spec["pic"], 3);
    auto button = make<Button>(pictures[0], pictures[1], pictures[2]);
    // A skin is used only if the layout gives no picture. "none" leaves the button with neither,
    // for one that shows just its title.
    if (const std::string skin = spec.text(spec["skin"], "gold"); !spec.has("pic") && skin != "none")
        button->setSkin(skin);
    // Zooming is on unless the layout turns it off, unlike the flags that default to false.
    button->setPressedZoom(spec.flag(spec["zoom"], true));
    // Follows setSkin, so that the layout's font, colours, slice and size are applied over the
    // skin.
    applyCaption(*button, spec);
    return button;
}

std::shared_ptr<Node> makeCheckBox(const LayoutSpec& spec)
{
    const bool ofKit = !spec.has("pic");
    const std::string skin = spec.text(spec["skin"], "check");
    // The kit's pictures follow from the skin's name: "check" gives "ui/check.png" and
    // "ui/check_on.png".
    const auto pictures =
        ofKit ? std::vector{"ui/" + skin + ".png", "ui/" + skin + "_on.png"} : spec.pictures(spec["pic"], 2);
    auto box = make<CheckBox>(pictures[0], pictures[1]);
    // A tab is sliced before applyCaption, which can then replace the borders with the layout's
    // "slice".
    if (ofKit && skin == "tab")
        box->face().setSliced();
    if (spec.has("mark"))
        box->setMark(spec.text(spec["mark"]));
    box->setSelected(spec.flag(spec["on"]));
    applyCaption(*box, spec);
    // The title goes beside the box by default for kit skins other than "tab"; a tab or a box with
    // its own picture needs "beside" for that. Without "text" the key has no effect.
    if (spec.has("text") && spec.flag(spec["beside"], ofKit && skin != "tab"))
        box->setTitleBeside();
    return box;
}

std::shared_ptr<Node> makeSlider(const LayoutSpec& spec)
{
    auto slider =
        make<Slider>(spec.text(spec["track"], "ui/slider_track.png"), spec.text(spec["thumb"], "ui/slider_thumb.png"),
                     spec.text(spec["pic"], "ui/slider_bar.png"));
    slider->setPercent(spec.integer(spec["percent"]));
    applySizeAndTint(*slider, spec);
    return slider;
}

std::shared_ptr<Node> makeBar(const LayoutSpec& spec)
{
    // A bar with its own "pic" gets no track unless "track" names one; the kit's track goes only
    // with the kit's bar.
    auto bar = make<LoadingBar>(spec.text(spec["pic"], "ui/slider_bar.png"),
                                spec.text(spec["track"], spec.has("pic") ? "" : "ui/slider_track.png"));
    bar->setPercent(spec.number(spec["percent"]));
    applySizeAndTint(*bar, spec);
    return bar;
}

std::shared_ptr<Node> makeEditBox(const LayoutSpec& spec)
{
    using Mode = EditBox::Mode;
    // Unlike the scrolling views, which start at their parent's size, an edit box starts at a
    // fixed one.
    auto box = make<EditBox>(kEditSize);
    applySize(*box, spec);
    applySlice(box->setBackground(spec.text(spec["pic"], "ui/field.png")), spec);
    if (spec.has("font"))
        box->setFontSize(spec.number(spec["font"]));
    if (spec.has("color"))
        box->setTextColor(spec.color(spec["color"]));
    if (spec.has("hintColor"))
        box->placeholderLabel().setColor(spec.color(spec["hintColor"]));
    if (spec.has("max"))
        box->setMaxLength(static_cast<size_t>(spec.integer(spec["max"])));
    box->setMode(
        choice<Mode>(spec, "mode", {{"any", Mode::Any}, {"numeric", Mode::Numeric}, {"decimal", Mode::Decimal}}));
    box->setPassword(spec.flag(spec["password"]));
    box->setPlaceholder(spec.text(spec["hint"]));
    box->setText(spec.text(spec["text"]));
    return box;
}

std::shared_ptr<Node> makeScrollView(const LayoutSpec& spec)
{
    return makeScrolling<ScrollView>(spec);
}

// The setters for gap, ends and gravity each lay the list out again, which also replaces the
// content size that makeScrolling set. That is why "content" is not among the keys of "list".
std::shared_ptr<Node> makeListView(const LayoutSpec& spec)
{
    using Gravity = ListView::Gravity;
    auto list = makeScrolling<ListView>(spec);
    list->setItemMargin(spec.number(spec["gap"]));
    list->setEndSpace(spec.number(spec["ends"]));
    list->setGravity(choice<Gravity>(spec, "gravity",
                                     {{"start", Gravity::Start}, {"center", Gravity::Center}, {"end", Gravity::End}}));
    return list;
}

// Does not go through makeScrolling, because PageView's constructor already fixes the horizontal
// direction and the bounce.
std::shared_ptr<Node> makePageView(const LayoutSpec& spec)
{
    auto pages = make<PageView>(spec.parentSize());
    applyBackground(*pages, spec);
    return pages;
}

std::shared_ptr<Node> makeWebView(const LayoutSpec& spec)
{
    auto view = make<WebView>(spec.parentSize(), spec.text(spec["url"]));
    applySizeAndTint(*view, spec);
    return view;
}

// Each of these strings begins and ends with a space, which keeps every key between spaces when
// they are joined. The makers above read none of the keys in kWidgetKeys. The strings must stay
// above kTypes, which is built from them at start-up in the order of definition.
const std::string kWidgetKeys = " enabled bright touch swallow clip ";
const std::string kFontKeys = " text font bold outline shadow ";
const std::string kPanelKeys = kWidgetKeys + "fill pic slice ";

const std::vector<LayoutType> kTypes{
    {"node", makeNode, ""},
    {"image", makeImage, " pic slice flip additive "},
    {"label", makeLabel, kFontKeys + "align valign "},
    {"digits", makeDigits, " text pic cell first skin "},
    {"panel", makePanel, kPanelKeys},
    {"button", makeButton, kWidgetKeys + kFontKeys + "pic slice skin zoom "},
    {"check", makeCheckBox, kWidgetKeys + kFontKeys + "pic slice skin mark on beside "},
    {"slider", makeSlider, kWidgetKeys + "track thumb pic percent "},
    {"bar", makeBar, kWidgetKeys + "track pic percent "},
    {"edit", makeEditBox, kWidgetKeys + "pic slice text hint hintColor font password mode max "},
    {"scroll", makeScrollView, kPanelKeys + "horizontal bounce content "},
    {"list", makeListView, kPanelKeys + "horizontal bounce gap ends gravity "},
    {"pages", makePageView, kPanelKeys},
    {"web", makeWebView, kWidgetKeys + "url "},
};

} // namespace

// The name must match exactly. The pointer leads into the constant table, so callers may keep it
// but do not own it.
const LayoutType* findLayoutType(std::string_view name)
{
    const auto found = std::ranges::find(kTypes, name, &LayoutType::name);
    return found != kTypes.end() ? &*found : nullptr;
}

} // namespace engine::ui
