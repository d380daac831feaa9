/*
 * Expands the small language of names and words in recipes. expandName turns a pattern with brace
 * groups into a family of names, each with variables that tell its place. resolve later uses those
 * variables on other words: substitute fills in what follows a dollar sign, then pickFromLists
 * replaces each brace list by one item. So braces multiply in a name but choose in a word.
 */
#include "recipe/Expansion.h"

#include "recipe/Expression.h"

#include <algorithm>
#include <cctype>

namespace art {
namespace {

constexpr size_t kLargestFamily = 20000;

// Allows at most nine digits after an optional minus, so that std::stoi cannot overflow and the
// difference of two such numbers still fits an int.
bool isInteger(std::string_view text)
{
    text.remove_prefix(text.starts_with('-'));
    return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == text.npos;
}

/// Appends the numbers of "first..last"; false when the item is no range.
bool appendRange(Words& items, const std::string& item)
{
    const size_t dots = item.find("..");
    if (dots == item.npos || !isInteger(item.substr(0, dots)) || !isInteger(item.substr(dots + 2)))
        return false;
    // std::stoi stops at the first dot, so the whole item can be passed.
    const int first = std::stoi(item);
    const int last = std::stoi(item.substr(dots + 2));
    if (size_t(std::abs(last - first)) > kLargestFamily)
        throw BadValue("the range '" + item + "' is too long");
    // A leading zero asks for padding to the width of the first number: "08..11" gives 08, 09, 10,
    // 11. Otherwise the width is 0 and nothing is padded.
    const size_t width = item[0] == '0' ? dots : 0;
    // Ranges may run downwards: "3..1" gives 3, 2, 1.
    const int step = first <= last ? 1 : -1;
    for (int number = first; number != last + step; number += step) {
        const std::string digits = std::to_string(number);
        // std::min keeps the unsigned difference from wrapping when the number is longer than the
        // width.
        items.push_back(std::string(width - std::min(width, digits.size()), '0') + digits);
    }
    return true;
}

Words listItems(std::string_view list)
{
    Words items;
    for (const std::string& item : split(list, ',')) {
        if (!appendRange(items, item))
            items.push_back(item);
    }
    return items;
}

/// The items of a name group, with nested groups flattened.
Words groupItems(std::string_view group)
{
    Words items;
    for (const std::string& item : listItems(group)) {
        // Each item may itself be a pattern. It is expanded without variables, and just the names
        // are kept.
        for (const Member& member : expandName(item, {}))
            items.push_back(member.name);
    }
    return items;
}

const std::string& lookUp(const Values& variables, const std::string& name)
{
    const auto found = variables.find(name);
    if (found == variables.end())
        throw BadValue("unknown variable '$" + name + "'");
    return found->second;
}

/// The item of "a,b" or "selector:a,b" that belongs to the picture being made.
std::string pick(std::string_view list, const Values& variables)
{
    static const Values kSelectors = {{"1", "i1"}, {"2", "i2"}, {"3", "i3"},    {"4", "i4"},   {"i", "i"},
                                      {"c", "c"},  {"k", "k"},  {"col", "col"}, {"row", "row"}};
    std::string counter = "i1";
    // A known selector before the colon chooses the counter to follow; "2:a,b" follows i2. Any
    // other text before a colon stays part of the list, which then follows i1.
    if (const size_t colon = list.find(':'); colon != list.npos) {
        if (const auto selector = kSelectors.find(std::string(list.substr(0, colon))); selector != kSelectors.end()) {
            counter = selector->second;
            list.remove_prefix(colon + 1);
        }
    }
    if (!variables.contains(counter))
        throw BadValue("the list {" + std::string(list) + "} has no name group or counter to follow");
    const Words items = listItems(list);
    // Lists shorter than the family repeat: counter 4 on "a,b,c" picks item 4 % 3 = 1, which is b.
    return items[size_t(toNumber(variables.at(counter))) % items.size()];
}

std::string pickFromLists(std::string text, const Values& variables)
{
    // The search resumes where the item was inserted, so a list inside the picked item is resolved
    // too.
    for (size_t open = 0; (open = text.find('{', open)) != text.npos;) {
        const size_t close = findClosing(text, open);
        text.replace(open, close - open + 1, pick(text.substr(open + 1, close - open - 1), variables));
    }
    return text;
}

// A name that starts with a digit is that one digit, so "$12" means $1 followed by the text 2.
// Other names run on through letters, digits and underscores.
size_t endOfVariable(std::string_view text, size_t start)
{
    if (start < text.size() && std::isdigit(static_cast<unsigned char>(text[start])))
        return start + 1;
    while (start < text.size() && (std::isalnum(static_cast<unsigned char>(text[start])) || text[start] == '_'))
        ++start;
    return start;
}

} // namespace

// Starts from one empty name and multiplies the family by the items of each group in turn.
// "a{x,y}b{1..3}" gives six names; the fifth is "ayb2" with $1 = y, $i1 = 1, $2 = 2, $i2 = 1, $i =
// 4 and $n = 6.
std::vector<Member> expandName(const std::string& pattern, const Values& variables)
{
    std::vector<Member> family{{"", variables}};
    family[0].variables["t"] = "0";
    size_t done = 0;
    for (size_t open, group = 1; (open = pattern.find('{', done)) != pattern.npos; ++group) {
        const size_t close = findClosing(pattern, open);
        const Words items = groupItems(pattern.substr(open + 1, close - open - 1));
        // Tested before the larger family is built, so that a few long groups cannot use up the
        // memory.
        if (family.size() * items.size() > kLargestFamily)
            throw BadValue("'" + pattern + "' makes too many names");
        std::vector<Member> larger;
        for (const Member& stem : family) {
            for (size_t index = 0; index < items.size(); ++index) {
                Member& member = larger.emplace_back(stem);
                member.name += pattern.substr(done, open - done) + items[index];
                member.variables[std::to_string(group)] = items[index];
                member.variables["i" + std::to_string(group)] = std::to_string(index);
                // Each group overwrites t, so the last one decides: its index divided by its size,
                // which starts at 0 and stays below 1. A name without groups keeps the 0 set at
                // the start.
                member.variables["t"] = toText(double(index) / items.size());
            }
        }
        family = std::move(larger);
        done = close + 1;
    }
    // The running number and the total are known only once all groups are expanded.
    for (size_t index = 0; index < family.size(); ++index) {
        family[index].name = unquote(family[index].name + pattern.substr(done));
        family[index].variables["i"] = std::to_string(index);
        family[index].variables["n"] = std::to_string(family.size());
    }
    return family;
}

std::string substitute(std::string_view text, const Values& variables)
{
    std::string result;
    // Handled text is cut from the front, so an inserted value is not searched for dollars again
    // and "$$" yields a plain dollar.
    for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        size_t end = 1;
        if (text.starts_with('$')) {
            result += '$';
        } else if (text.starts_with('(') || text.starts_with('{')) {
            end = findClosing(text, 0) + 1;
            const std::string inner(text.substr(1, end - 2));
            // Parentheses hold arithmetic, whose own variables and lists are resolved first: with
            // i = 4, "$(2*$i+1)" calculates "2*4+1", which is 9. Braces just mark where a name
            // ends, so "${i}0" is i followed by 0 while "$i0" asks for i0.
            result += text[0] == '(' ? toText(evaluate(resolve(inner, variables))) : lookUp(variables, inner);
        } else {
            end = endOfVariable(text, 0);
            result += lookUp(variables, std::string(text.substr(0, end)));
        }
        text.remove_prefix(end);
    }
    return result += text;
}

std::string resolve(const std::string& word, const Values& variables)
{
    // Variables come first, so that a list held in a variable is picked from as well. Quotes are
    // dropped last.
    return unquote(pickFromLists(substitute(word, variables), variables));
}

} // namespace art
