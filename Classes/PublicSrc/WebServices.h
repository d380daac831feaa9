#pragma once

#include <string>
#include <string_view>

class TextSetting;

// Addresses of the operator's web services and pages.
namespace hall {

/// The web base followed by the path.
std::string webUrl(std::string_view path);
/// An action of the mobile interface; further fields may follow the action's name.
std::string mobileInterfaceUrl(std::string_view action);
/// A path on the host that a setting names (scheme, host and port), or on the web base while it is empty.
std::string urlOn(const TextSetting& host, std::string_view path);
/// The fields that prove a request to come from the logged-on player. They begin with "&".
std::string signatureFields();

/// Whether an address from outside may be opened or fetched.
bool isWebAddress(std::string_view url);

} // namespace hall
