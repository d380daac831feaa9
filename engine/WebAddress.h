#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

/// Whether an address may be opened in a web page: only http and https.
inline bool isWebPageAddress(std::string_view url)
{
    const auto starts = [url](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return starts("http://") || starts("https://");
}

} // namespace engine
