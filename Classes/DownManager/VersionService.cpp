/*
 * Asks the operator's web service for the newest version of the client or of a game's package.
 * Both questions share one request form and one reply parser, and differ in the TypeID. The
 * client's question is sent in the background and its answer goes to the host or to the hall's
 * continuation, while the package's question holds up its caller until the reply or the timeout.
 */
#include "DownManager/VersionService.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Clock.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "host/Host.h"

#include <cinttypes>

using namespace engine;

namespace {

// The values go out as TypeID, so they belong to the service's protocol.
enum class Subject { Client = 2, Package = 3 };

struct Release {
    std::string version;
    std::string downloadUrl;
};

/// Holds the client's request until it is answered or repeated.
struct ClientVersionRequest {
    Token token;
};

HttpRequest versionRequest(int id, Subject subject)
{
    return {.url = HallDataMgr::getInstance().webBaseUrl + "/APPService/RXDownService.ashx?action=getversion",
            .body = format("ID=%d&TypeID=%d&PlatfromID=2&ServerTime=%" PRId64, id, int(subject),
                           engine::clock().wallSeconds())};
}

std::optional<Release> parseRelease(const std::string& body)
{
    const Json reply = Json::parse(body);
    const Json data = reply["Data"];
    if (!reply["Result"].isBool() || !reply["Result"].asBool() || !data["Version"].isString())
        return std::nullopt;
    return Release{data["Version"].asString(), data["DownloadUrl"].asString()};
}

void onClientVersion(const HttpResponse& reply)
{
    if (!reply.body.empty())
        logInfo(reply.body);
    auto& hall = HallDataMgr::getInstance();
    hall.closePopLayer();
    // A failed request and a reply without a release both run the continuation, so the hall goes
    // on either way.
    if (const auto release = reply.ok() ? parseRelease(reply.body) : std::nullopt)
        host::current().checkVersion(release->version, release->downloadUrl);
    else
        hall.versionContinuation();
}

} // namespace

std::optional<std::string> requestPackageVersion(int kind)
{
    HttpRequest request = versionRequest(kind, Subject::Package);
    request.timeout = std::chrono::seconds(5);
    const HttpResponse reply = HttpClient::perform(request);
    if (!reply.ok())
        return std::nullopt;
    logInfo("资源" + reply.body);
    return parseRelease(reply.body).value_or(Release()).version;
}

void getCurrentVersion(int clientId)
{
    service<ClientVersionRequest>().token = http().send(versionRequest(clientId, Subject::Client), onClientVersion);
}
