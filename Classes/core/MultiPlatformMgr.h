#pragma once

#include "engine/Token.h"

#include <string>

namespace engine {
struct Image;
}

/// The device's services as the screens use them, on top of whichever host::Host is installed. It also answers the
/// host's calls that belong to no screen: quitting, the update prompt and a picked photo.
class MultiPlatformMgr {
public:
    static MultiPlatformMgr& getInstance();
    MultiPlatformMgr();

    /// Receives the photos picked after `triggerPickImg`, until the token ends.
    engine::Token setPlatformDelegate(std::function<void(const engine::Image&)> delegate);
    void triggerPickImg();

    void switchVibratorState(bool on);
    /// Vibrates if vibration is on.
    void vibrator();

    void updateVersion();
    const std::string& clientVersionInfo() const { return m_clientVersion; }
    void updateMachineID();
    const std::string& getMachineId() const { return m_machineId; }
    std::string QVGetPhoneIP();

    /// An empty text or path leaves the host's own in place.
    void umengShare(const std::string& text, const std::string& imagePath);
    void reSetUmengShare();

private:
    void onImagePicked(const std::string& path);

    engine::Slot<const engine::Image&> m_delegate;
    bool m_vibrate = false;
    std::string m_clientVersion;
    std::string m_machineId;
    std::vector<engine::Token> m_hostCalls;
};

/// The device identifier as 32 upper-case hex digits.
std::string QVGetMacAddress();
