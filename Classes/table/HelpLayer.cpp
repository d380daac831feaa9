/*
 * Shows the help text in a scroll view, either from one text file or from several that a JSON list
 * names. `fill` stacks one label per text downwards, then sizes the content to their total height.
 * The back button runs the action given in the traits.
 */
#include "table/HelpLayer.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/ui/Ui.h"
#include "table/TableMessages.h"

namespace table {
namespace {

using namespace engine;

constexpr float kFontSize = 28;
constexpr float kShareOfView = 0.99F;
constexpr Color kListedInk{111, 60, 36};

std::string readText(const std::string& file)
{
    // A file that cannot be read counts as an empty text.
    return files().read(file).value_or("");
}

/// From the top down.
std::vector<std::string> readTexts(bool listsFiles)
{
    if (!listsFiles)
        return {readText("public_res/help.txt")};
    std::vector<std::string> texts;
    if (const Json list = Json::parse(readText("public_res/help.json")); list.isArray()) {
        for (const Json& file : list) {
            // Each text goes to the front, so the last file of the list ends up on top; entries
            // that are not strings are skipped.
            if (file.isString())
                texts.insert(texts.begin(), readText(file.asString()));
        }
    }
    return texts;
}

void fill(ui::ScrollView& view, const HelpTraits& traits)
{
    // Without a width in the traits, a view 600 wide gives lines of 594.
    const float width = traits.textWidth > 0 ? traits.textWidth : kShareOfView * view.size().width;
    auto& page = view.content().add();
    float height = 0;
    for (const std::string& text : readTexts(traits.listsFiles)) {
        // Labels hang down from the page's origin: with heights of 100 and 50 they start at 0 and
        // -100, and the total is 150.
        auto& label =
            page.addAt<Label>({.position = {0, -height}}, text, kFontSize, traits.listsFiles ? kListedInk : kWhite);
        label.setBold(true);
        label.setDimensions({width, 0});
        label.setAlignment(Align::Left);
        label.setAnchor(kAnchorTop);
        height += label.size().height;
    }
    view.setContentSize({view.size().width, height});
    // The origin goes to the top edge of the content, so the content size must be set first.
    page.setPosition({view.size().width / 2, view.content().size().height});
}

} // namespace

std::shared_ptr<Scene> HelpLayer::createScene(const HelpTraits& traits)
{
    auto scene = make<Scene>();
    scene->add<HelpLayer>(traits);
    return scene;
}

HelpLayer::HelpLayer(const HelpTraits& traits)
{
    Node& root = ui::addLayout(*this, "help/HelpLayer.csb");
    auto& view = ui::get<ui::ScrollView>(root, "content_view");
    view.setBounce(true);
    fill(view, traits);
    onButton(root, "back_btn", traits.back);
}

} // namespace table
