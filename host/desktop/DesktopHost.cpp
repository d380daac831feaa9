#include "host/desktop/DesktopHost.h"

#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/Store.h"
#include "engine/Text.h"
#include "engine/gtk/Shell.h"
#include "host/Replies.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <algorithm>
#include <cctype>
#include <random>

namespace host {

namespace {

constexpr char kInstallationKey[] = "installation_id";
/// Three 32-bit numbers in hex.
constexpr size_t kIdentifierDigits = 24;
constexpr uint8_t kChannelLogonMethod = 1;
constexpr char kNoChooser[] = "此桌面无法打开选择图片的窗口";

/// The identifier from what follows its key on a damaged line: the first 24 hex digits after the value's opening
/// quote, passing over other bytes. So a stray byte before the quote or among the digits, a line cut after them, or the
/// next line joined to this one, does not lose the player's channel account.
std::optional<std::string> readBackIdentifier(std::string_view value)
{
    if (const size_t quote = value.find('"'); quote != std::string_view::npos)
        value.remove_prefix(quote + 1);
    std::string digits;
    for (const char c : value) {
        if (digits.size() == kIdentifierDigits)
            break;
        if (std::isxdigit(uint8_t(c)))
            digits += c;
    }
    return digits.size() == kIdentifierDigits ? std::optional(digits) : std::nullopt;
}

[[maybe_unused]] const bool kDeclared = engine::Store::declare({.key = kInstallationKey,
                                                                .name = "the installation identifier",
                                                                .readBack = readBackIdentifier,
                                                                .whenLost = "a channel login makes a new player"});

} // namespace

DesktopHost::DesktopHost(std::string account, std::string password, std::string photo)
    : m_account(std::move(account)), m_password(std::move(password)), m_photo(std::move(photo))
{
}

std::string DesktopHost::clientVersion()
{
    return "1.0";
}

std::string DesktopHost::getMachineID()
{
    std::string id = engine::store().getString(kInstallationKey);
    if (id.empty()) {
        // It is all that proves a channel account, so it does not come from the engine's seeded generator.
        std::random_device entropy;
        id = engine::format("%08x%08x%08x", entropy(), entropy(), entropy());
        engine::store().setString(kInstallationKey, id);
    }
    return id;
}

std::string DesktopHost::getLocalHostIp()
{
    ifaddrs* first = nullptr;
    getifaddrs(&first);
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        if (getnameinfo(entry->ifa_addr, sizeof(sockaddr_in), text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            return text;
    }
    return "127.0.0.1";
}

void DesktopHost::thirdLogin()
{
    if (!m_account.empty())
        return post(&Replies::Login, Credentials{m_account, m_password, m_account});
    const std::string id = getMachineID();
    post(&Replies::thirdLoginSuccess, Identity{.account = "pc" + id, .nickName = "玩家" + id.substr(0, 4)},
         kChannelLogonMethod);
}

void DesktopHost::pickImg()
{
    choosePhoto(&Replies::nativeDidPickImgFinish);
}

bool DesktopHost::openphoto()
{
    choosePhoto(&Replies::UserHeadChange);
    return true;
}

void DesktopHost::choosePhoto(engine::Slot<const std::string&> Replies::*answer)
{
    if (!m_photo.empty())
        return post(answer, m_photo);
    const engine::shell::FileFilter pictures{
        "图片 (PNG、JPEG、GIF)",
        {"image/png", "image/jpeg", "image/gif"},
        {"*.png", "*.PNG", "*.jpg", "*.JPG", "*.jpeg", "*.JPEG", "*.gif", "*.GIF"}};
    // The player pressed a button and is told why nothing opens.
    const auto cannotOpen = [] { post(&Replies::tellPlayer, std::string(kNoChooser)); };
    const bool opened = engine::desktop().chooseFile(
        "选择头像图片", pictures,
        [answer](std::optional<std::string> file) {
            if (file)
                post(answer, *file);
        },
        cannotOpen);
    if (!opened)
        cannotOpen();
}

void DesktopHost::exitToOs()
{
    post(&Replies::askPlayer, std::string("确定要退出游戏吗？"), [] { engine::director().end(); });
}

} // namespace host
