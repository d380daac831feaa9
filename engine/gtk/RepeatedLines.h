#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::shell {

/// Keeps a line that the toolkit repeats from flooding the game's log: a line is logged the first time it comes, and
/// later copies are only counted. `summary` tells how often each came since it last told, for the lines that came
/// again; the caller asks for it now and then, and at the end.
class RepeatedLines {
public:
    /// The line to log, or nothing when it has been logged before.
    std::optional<std::string> take(const std::string& line)
    {
        if (m_lines.size() >= kMostLines && !m_lines.contains(line))
            return line;
        const auto [place, first] = m_lines.try_emplace(line, 0);
        if (first)
            return line;
        ++place->second;
        return std::nullopt;
    }

    std::vector<std::string> summary()
    {
        std::vector<std::string> lines;
        for (auto& [line, again] : m_lines) {
            if (again == 0)
                continue;
            lines.push_back(line + " (" + std::to_string(again) + (again == 1 ? " more time)" : " more times)"));
            again = 0;
        }
        return lines;
    }

private:
    /// So many different lines are remembered at most; further ones are logged every time.
    static constexpr size_t kMostLines = 512;

    /// Each line that came, with how often it came again since the last summary.
    std::map<std::string, int> m_lines;
};

} // namespace engine::shell
