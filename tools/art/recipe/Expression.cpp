/*
 * Calculates the arithmetic of recipes directly from the text, without building a tree. comparison
 * calls sum, sum calls product and product calls factor, so the deeper function binds tighter;
 * brackets and function arguments lead back to comparison. All of them consume the shared m_rest
 * from the front, and whatever run finds left over is an error. The text is viewed, not copied,
 * and must outlive the Calculator.
 */
#include "recipe/Expression.h"

#include "recipe/Model.h"
#include "recipe/Syntax.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

/// Evaluates by recursive descent, one function for each level of precedence.
class Calculator {
public:
    explicit Calculator(std::string_view text) : m_text(text), m_rest(text) {}

    double run()
    {
        const double value = comparison();
        // Leftover text such as the second number in "2 3" is rejected, and so are infinite or
        // undefined results such as 1/0.
        if (!m_rest.empty() || !std::isfinite(value))
            fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw BadValue("cannot calculate '" + std::string(m_text) + "'"); }

    // Skips spaces even when the token does not follow. That is how trailing spaces are used up
    // before run checks for leftovers.
    bool take(std::string_view token)
    {
        while (m_rest.starts_with(' '))
            m_rest.remove_prefix(1);
        if (!m_rest.starts_with(token))
            return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    // Gives 1 or 0 for a comparison, so "(1<2)*5" is 5. Comparisons do not chain: "1<2<3" leaves
    // "<3" over and fails.
    double comparison()
    {
        const double left = sum();
        if (take("=="))
            return left == sum();
        if (take("!="))
            return left != sum();
        // The tokens of two characters must be tried before "<" and ">", or "<=" would be taken as
        // "<" with a stray "=".
        if (take("<="))
            return left <= sum();
        if (take(">="))
            return left >= sum();
        if (take("<"))
            return left < sum();
        if (take(">"))
            return left > sum();
        return left;
    }

    double sum()
    {
        // Looping instead of recursing groups from the left: 10-4-3 is 3, not 9.
        for (double value = product();;) {
            if (take("+"))
                value += product();
            else if (take("-"))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        for (double value = factor();;) {
            if (take("*"))
                value *= factor();
            else if (take("/"))
                value /= factor();
            else if (take("%"))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double upTo(std::string_view closing)
    {
        const double value = comparison();
        if (!take(closing))
            fail();
        return value;
    }

    double factor()
    {
        // Angles are given in degrees, so sin(90) is 1.
        constexpr double kRadians = std::numbers::pi / 180;
        if (take("-"))
            return -factor();
        if (take("("))
            return upTo(")");
        // The bracket is part of the token, so a space between a function's name and its bracket
        // is an error.
        if (take("sin("))
            return std::sin(upTo(")") * kRadians);
        if (take("cos("))
            return std::cos(upTo(")") * kRadians);
        if (take("abs("))
            return std::abs(upTo(")"));
        if (take("floor("))
            return std::floor(upTo(")"));
        if (take("rand("))
            return noise(upTo(")"));
        if (const bool least = take("min("); least || take("max(")) {
            // Read in a statement of its own because the first argument must be consumed before
            // the second, and C++ does not fix the order in which call arguments are evaluated.
            const double first = upTo(",");
            return least ? std::min(first, upTo(")")) : std::max(first, upTo(")"));
        }
        // The failed takes above have already skipped any spaces before the number.
        const std::string_view digits = m_rest.substr(0, m_rest.find_first_not_of("0123456789."));
        if (digits.empty())
            fail();
        m_rest.remove_prefix(digits.size());
        return toNumber(digits);
    }

    std::string_view m_text;
    std::string_view m_rest;
};

} // namespace

double evaluate(std::string_view expression)
{
    return Calculator(expression).run();
}

// Depends on nothing but the seed, so a recipe gives the same picture each time. Subtracting the
// floor leaves a fraction from 0 to below 1 even for negative waves: -2.25 becomes -2.25 + 3 =
// 0.75.
double noise(double seed)
{
    const double wave = std::sin(seed * 12.9898 + 78.233) * 43758.5453;
    return wave - std::floor(wave);
}

} // namespace art
