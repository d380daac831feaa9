#pragma once

/// The player's two volumes and the mute switch, as every settings panel changes them. The values live in the hall data
/// manager; a change is heard at once and stored by `save`. Muting leaves the volumes as they are.
class SoundOptions {
public:
    enum class Channel { Music, Effects };

    /// In whole percent, also while muted.
    static int volume(Channel channel);
    /// Kept within 0 to 100. Anything above 0 ends muting.
    static void setVolume(Channel channel, int percent);
    static bool isMuted();
    static void setMuted(bool muted);
    static void save();
};
