/*
 * Reads and writes the volumes and the mute flag held by the hall data manager; `setVolume` ends
 * in `setMuted`, which applies the result.
 */
#include "core/SoundOptions.h"

#include "DataMgrSrc/HallDataMgr.h"

namespace {

constexpr float kFull = 100;

float& option(SoundOptions::Channel channel)
{
    auto& hall = HallDataMgr::getInstance();
    return channel == SoundOptions::Channel::Music ? hall.musicVolume : hall.effectsVolume;
}

} // namespace

int SoundOptions::volume(Channel channel)
{
    // `fmax` turns a stored NaN into 0, and the cast cuts fractions: 49.9 gives 49.
    return static_cast<int>(std::fmin(std::fmax(option(channel), 0.0F), kFull));
}

void SoundOptions::setVolume(Channel channel, int percent)
{
    option(channel) = std::clamp(static_cast<float>(percent), 0.0F, kFull);
    // Called even if muting does not change, since it also applies the volume written above. A 0
    // keeps muting on but does not start it.
    setMuted(isMuted() && percent <= 0);
}

bool SoundOptions::isMuted()
{
    return HallDataMgr::getInstance().mute;
}

void SoundOptions::setMuted(bool muted)
{
    HallDataMgr::getInstance().mute = muted;
    HallDataMgr::getInstance().applyVolumes();
}

void SoundOptions::save()
{
    HallDataMgr::getInstance().saveConfig();
}
