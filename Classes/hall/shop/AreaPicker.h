#pragma once

#include "engine/Node.h"

namespace hall {

/// A bottom sheet that lists the provinces, or the cities or districts of what has been picked above them.
class AreaPicker : public engine::Layer {
public:
    enum class Level { Province, City, District };
    static constexpr int kNotPicked = -1;

    /// Fills the list. It stays empty while the level above has not been picked.
    void openPicker(Level level);
    void popPicker();
    /// Picking forgets the levels below.
    int picked(Level level) const { return m_picked[static_cast<size_t>(level)]; }

    std::function<void(const std::string& name, int index, Level)> onPick;

protected:
    void init() override;

private:
    void pick(const std::string& name, int index, Level level);
    void hide();

    std::array<int, 3> m_picked{kNotPicked, kNotPicked, kNotPicked};
};

} // namespace hall
