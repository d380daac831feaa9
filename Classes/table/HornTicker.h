#pragma once

#include "core/Records.h"
#include "engine/Clipping.h"

#include <deque>

namespace table {

/// Sends a loudspeaker message across the whole screen at that height, on a plate of that nine-slice picture if one is
/// named. Any number may be under way.
void showHornStrip(engine::Node& parent, const TrumpetData& horn, float y, const char* backing = nullptr);

struct TickerStyle {
    /// A wider line moves.
    float widestStill = 560;
    /// How long a loudspeaker message keeps the ticker.
    float messageSeconds = 100;
    /// The pace of a wide notice, which swings to and fro.
    float swingSecondsPerPoint = 0.02F;
    /// A wide notice stays for one whole swing longer.
    bool waitsForSwing = false;
    size_t firstNotice = 1;
};

/// The betting tables' window for one line: loudspeaker messages in turn, and the hall's notices when none waits. It
/// listens for them by itself. Anchored at its bottom left corner.
class HornTicker : public engine::ClipRect {
public:
    explicit HornTicker(const TickerStyle& style = {});

private:
    void init() override;
    void wake();
    void hornUpdate();
    /// These return how long the line stays.
    float showMessage(const TrumpetData& horn);
    float showNotice(const std::string& notice);

    const TickerStyle m_style;
    std::deque<TrumpetData> m_queue;
    size_t m_nextNotice;
};

} // namespace table
