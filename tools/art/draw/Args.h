#pragma once

#include "draw/Paint.h"
#include "recipe/Model.h"
#include "recipe/Syntax.h"

namespace art {

/// Typed access to the values of a layer, and the cell that it is drawn in. An empty value counts as left out.
class Args {
public:
    explicit Args(const Values& values, const Cell* cell = nullptr) : m_values(values), m_cell(cell) {}

    bool has(const std::string& key) const { return !text(key).empty(); }
    std::string text(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    bool flag(const std::string& key) const { return number(key, 0) != 0; }
    Color color(const std::string& key, const std::string& fallback) const { return art::color(text(key, fallback)); }

    /// Pixels, or per cent of `whole`.
    double length(const std::string& key, double whole, double fallback) const;

    /// Lengths separated by commas: per cent of the width and of the height in turn.
    std::vector<double> lengths(const std::string& key, double width, double height) const;

    /// The value, which must be one of the blank-separated `options`; the first is the default.
    std::string option(const std::string& key, const std::string& options) const;

    /// The entry of `table` that the value names.
    template <class Table>
    const typename Table::mapped_type& choose(const std::string& key, const std::string& fallback,
                                              const Table& table) const
    {
        return entryOf(table, key, text(key, fallback));
    }

    template <class Table>
    static const typename Table::mapped_type& entryOf(const Table& table, const std::string& what,
                                                      const std::string& name)
    {
        const auto found = table.find(name);
        if (found == table.end())
            throw BadValue("unknown " + what + " '" + name + "'; there are: " + keysOf(table));
        return found->second;
    }

    const Cell& cell() const { return *m_cell; }
    double time() const { return number("t", m_cell->time); }

private:
    const Values& m_values;
    const Cell* m_cell;
};

/// Pixels, or per cent of `whole`.
double toLength(const std::string& text, double whole);

} // namespace art
