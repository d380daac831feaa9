/*
 * Runs one of three commands: building a resource folder, drawing a preview sheet of a recipe, or
 * listing its outputs. run() sorts the arguments and chooses; main() turns its result, or an
 * exception, into the exit status.
 */
#include "output/Build.h"
#include "output/Formats.h"
#include "output/Preview.h"
#include "recipe/Recipe.h"

#include <sodium.h>

#include <iostream>

namespace {

using namespace art;

constexpr const char* kUsage = "usage: art --build RESOURCES BUILD [--only PACKAGE]\n"
                               "       art --preview FILE.art OUT.png [--only TEXT]\n"
                               "       art --list FILE.art\n";

/// Reads a recipe on its own; its includes may lie below the Resources folder that holds it.
std::vector<Output> readSingleRecipe(const fs::path& file)
{
    fs::path root = fs::absolute(file).parent_path();
    // Outside any Resources folder the climb ends at the root of the file system, which has no
    // relative path left.
    while (root.has_relative_path() && root.filename() != "Resources")
        root = root.parent_path();
    return readRecipe(file, root);
}

bool run(std::vector<std::string> arguments)
{
    std::string only;
    // Once the option is taken off, the checks below can go by the plain number of arguments.
    if (arguments.size() == 5 && arguments[3] == "--only") {
        only = arguments[4];
        arguments.resize(3);
    }
    if (arguments.size() == 3 && arguments[0] == "--build")
        return buildResources(arguments[1], arguments[2], only);
    if (arguments.size() == 3 && arguments[0] == "--preview") {
        writeFile(arguments[2], encodePng(contactSheet(readSingleRecipe(arguments[1]), only)));
        return true;
    }
    if (arguments.size() == 2 && arguments[0] == "--list") {
        for (const Output& output : readSingleRecipe(arguments[1]))
            std::cout << describe(output);
        return true;
    }
    std::cerr << kUsage;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // libsodium has to be initialised before its other functions are used; it returns 1 if
        // that was done already and -1 on failure.
        return sodium_init() >= 0 && run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
