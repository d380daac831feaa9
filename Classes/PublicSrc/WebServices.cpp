#include "PublicSrc/WebServices.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/Settings.h"
#include "core/TimeText.h"

namespace hall {

std::string webUrl(std::string_view path)
{
    return HallDataMgr::getInstance().webBaseUrl + std::string(path);
}

std::string mobileInterfaceUrl(std::string_view action)
{
    return webUrl("/WS/MobileInterface.ashx?action=") + std::string(action);
}

std::string urlOn(const TextSetting& host, std::string_view path)
{
    const std::string base = host();
    return base.empty() ? webUrl(path) : base + std::string(path);
}

std::string signatureFields()
{
    const auto& data = HallDataMgr::getInstance();
    return data.getSignature(getsystemtomillisecond() - data.logonTime);
}

bool isWebAddress(std::string_view url)
{
    std::string lowered(url);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

} // namespace hall
