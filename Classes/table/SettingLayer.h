#pragma once

#include "core/SoundControls.h"
#include "core/UIBase.h"

namespace table {

/// Classic landlord and the bull table for four.
inline constexpr SoundControlTraits kSavingSettings{.muteLocksSliders = true, .savesEveryMove = true};
/// The landlord variant and the bull table for six.
inline constexpr SoundControlTraits kClickingSettings{.muteLocksSliders = true, .clicksOnMute = true};

/// The sound settings of the table games and their lobbies. It is made once, and then shown and hidden.
class SettingLayer : public UILayer {
public:
    /// `notify` is sent `kMsgSettingsClosed` whenever the panel hides.
    explicit SettingLayer(const SoundControlTraits& traits, UIMessageInterface* notify = nullptr);

    /// Hiding saves the options.
    void showLayer(bool show);

private:
    UIMessageInterface* m_notify;
};

} // namespace table
