// The README and the pages under docs/ point at files of the tree: a picture that was renamed or a page that moved
// leaves a broken link, which nothing else would notice.

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = GAMEHALL_SOURCE_DIR;

std::string read(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The targets of the document's links and pictures that name files of the tree: no web address, no mail, no anchor
/// within the page; an anchor after a file name is dropped.
std::vector<std::string> localTargets(const std::string& markdown)
{
    static const std::regex link(R"(\]\(([^)\s]+)(?:\s+"[^"]*")?\))");
    std::vector<std::string> targets;
    for (auto it = std::sregex_iterator(markdown.begin(), markdown.end(), link); it != std::sregex_iterator(); ++it) {
        std::string target = (*it)[1];
        if (target.starts_with('#') || target.find("://") != std::string::npos || target.starts_with("mailto:"))
            continue;
        target = target.substr(0, target.find('#'));
        targets.push_back(target);
    }
    return targets;
}

TEST(DocsTest, LocalTargetsSkipWebAddressesAndAnchors)
{
    EXPECT_EQ(localTargets("![a](docs/a.png) [b](https://x.org/b.md) [c](#top) [d](tables.md#seats \"t\")"),
              (std::vector<std::string>{"docs/a.png", "tables.md"}));
}

TEST(DocsTest, EveryLinkedFileIsInTheTree)
{
    std::vector<fs::path> documents{kSource / "README.md"};
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "docs"))
        if (entry.path().extension() == ".md")
            documents.push_back(entry.path());
    for (const auto& entry : fs::directory_iterator(kSource / "tests"))
        if (fs::exists(entry.path() / "README.md"))
            documents.push_back(entry.path() / "README.md");

    int links = 0;
    for (const fs::path& document : documents) {
        for (const std::string& target : localTargets(read(document))) {
            ++links;
            EXPECT_TRUE(fs::exists(document.parent_path() / target))
                << document.lexically_relative(kSource).string() << " links " << target << ", which is not there";
        }
    }
    // The README alone shows a picture and links several pages.
    EXPECT_GT(links, 5);
}

// Checkouts share the compiler cache, so a program names its sources relative to the checkout: an absolute name would
// be that of whichever checkout compiled the object first.
TEST(DocsTest, AFailingCheckNamesItsFileWithinTheCheckout)
{
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ADD_FAILURE();
    }
    ASSERT_EQ(failures.size(), 1);
    const fs::path file = failures.GetTestPartResult(0).file_name();
    EXPECT_TRUE(file.is_relative()) << file;
    EXPECT_TRUE(fs::is_regular_file(kSource / file)) << file;
}

} // namespace
