/*
 * Sits between the messages and the transport. Outgoing messages are turned into JSON here and
 * posted by NetBehaviour; a configuration answer comes back through CallbackSuccess, which lets
 * CSRemoteConfig take it in and then signals the listeners. The client and its signal both live in
 * the current ServerLink, not in a static of this class.
 */
#include "services/NetManager.h"

#include <exception>
#include <memory>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "services/CSNotifyUser.h"
#include "services/CSRemoteConfig.h"
#include "services/NetBehaviour.h"
#include "services/ServerLink.h"
#include "services/ServerSettings.h"

namespace QVNetWork {

using platform::Log;

namespace {

// Where an answer came from, for log lines: its address without the query.
std::string AnswerName(const platform::HttpResult& request) {
    // Without a '?' find gives npos and substr keeps the whole address; "host/a?player_id=7"
    // becomes "host/a".
    return "Remote config answer from " + request.url.substr(0, request.url.find('?'));
}

void Colored(const std::string& text) {
    Log::Warning("<color=#0092cc>", text, "</color>");
}

}  // namespace

NetManager& NetManager::Instance() {
    ServerLink& link = ServerLink::Current();
    if (!link.client) link.client = std::make_unique<NetManager>();
    return *link.client;
}

// The signal is held beside the client, so listeners stay registered; a reference from an earlier
// Instance() dangles after this.
void NetManager::Destroy() {
    ServerLink::Current().client.reset();
}

platform::Signal<>& NetManager::OnCallback() {
    return ServerLink::Current().onCallback;
}

void NetManager::LoadRemoteConfig(const std::string& keyValue) {
    // The handlers look the client up when the answer arrives instead of capturing this, so a
    // Destroy during the fetch leaves them no dangling pointer.
    NetBehaviour::Instance()->LoadEvent(
        keyValue, [](const platform::HttpResult& r) { NetManager::Instance().CallbackSuccess(r); },
        [](const platform::HttpResult& r) { NetManager::Instance().CallbackFail(r); });
}

void NetManager::Send(const CSMessage& message) {
    Send(uri, false, message);
}

void NetManager::Send(const std::string& url, bool isRequired, const CSMessage& message) {
    // A standard exception from building the JSON or starting the request ends here as a warning;
    // the caller is not told.
    try {
        const std::string json = message.ToJson();
        Colored(ServerLink::LocalNow().ToText());
        Colored(message.TypeName());
        Colored(json);
        NetBehaviour::Instance()->Send(url, json, isRequired);
    } catch (const std::exception& e) {
        Log::Warning("<color=#0092cc>Send --- Exception: ", e.what(), "</color>");
    }
}

void NetManager::CallbackSuccess(const platform::HttpResult& request) {
    const std::string where = AnswerName(request);
    if (request.body.empty()) {
        Log::Warning(where, ": the answer is empty; the configuration stays as it was");
        return;
    }
    CSRemoteConfig message;
    Log::Info("---------------callback true");
    if (message.OnData(request.body, where)) OnCallback().Invoke();
}

void NetManager::CallbackFail(const platform::HttpResult& request) {
    Log::Warning("failed remote callback: ", request.body);
}

void NetManager::Start(const std::string& loggerUri) {
    uri = loggerUri;
    platform = "android";
    version = platform::Device::appVersion();
    country = platform::Device::region();
    // Must follow the assignments above: the notification copies version, platform and country
    // from this client.
    SendNotifyUser();
    LoadRemoteConfig("");
}

void NetManager::SendNotifyUser() {
    CSNotifyUser message;
    const std::string id = platform::Device::uniqueId();
    // The time goes in front of the device id, so two notifications from one device differ when
    // their clientTime does.
    message.request_id = std::to_string(message.clientTime) + id;
    message.player_id = id;
    message.player_name = id;
    message.version = version;
    message.platform = platform;
    message.country = country;
    message.timezone = platform::Device::timeZone();
    const std::string base = ServerSettings::Address("server_base_url");
    if (base.empty()) return;
    message.Send(base + "/api/user.jsp", true);
}

}  // namespace QVNetWork
