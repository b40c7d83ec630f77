/*
 * Carries the own-server traffic. Creation resolves the access key and this app's logger address,
 * then hands the address to NetManager, whose Start comes back to this transport for its first
 * requests. LoadEvent and Send only start a routine; the answer is handled once the request
 * completes, through callbacks in IEGet and by log lines alone in IESend. Both routines read
 * accessKey and timeout while building the request, so these must be set before Start runs.
 */
#include "services/NetBehaviour.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Url.h"
#include "platform/store/Store.h"
#include "services/NetManager.h"
#include "services/ServerSettings.h"

namespace QVNetWork {

using platform::HttpRequest;
using platform::Log;
using platform::Url;

namespace {

constexpr const char* kPushLogKey = "keyIsOpenPushLog";

}  // namespace

void NetBehaviour::OnCreate() {
    if (accessKey.empty()) accessKey = ServerSettings::Key("server_access_key");
    // This app's logger endpoint; the logger takes its key in the query.
    if (const std::string logger = ServerSettings::Address("logger_base_url"); !logger.empty()) {
        // Replaces an entry the scene may hold for this package id; with no logger address
        // configured, such an entry stays and is used below.
        _gameUris[platform::Device::appId()] =
            logger + "/?apikey=" + Url::Encode(ServerSettings::Key("logger_api_key"));
    }
    // The own servers' answers set the reward clock.
    auto& clock = world().Module<platform::CheatResistantClock>();
    for (const char* setting : {"server_base_url", "remote_config_base_url"}) {
        if (const std::string base = ServerSettings::Address(setting); !base.empty())
            clock.TrustServer(base);
    }

    // Looking up with find keeps a missing app from being added as an empty entry. An empty
    // address still goes to Start, since the notification and the configuration fetch use other
    // addresses.
    const auto it = _gameUris.find(platform::Device::appId());
    const std::string address = it == _gameUris.end() ? std::string() : it->second;
    Log::Info("Start Connect With: ", Url::Redacted(address, "apikey"));
    NetManager::Instance().Start(address);
}

void NetBehaviour::LoadEvent(const std::string& keyValue, WebCallback callbackSuccess,
                             WebCallback callbackError) {
    const std::string base = ServerSettings::Address("remote_config_base_url");
    // Without an address neither callback runs, so a caller cannot count on hearing back.
    if (base.empty()) return;
    std::string url = Url::AppendQuery(base + "/api/remote_config.jsp", "player_id",
                                       platform::Device::uniqueId());
    if (!keyValue.empty()) url = Url::AppendQuery(url, "key", keyValue);
    url = Url::AppendQuery(url, "environment", ToString(eviroment));
    Log::Info("_url: ", url);
    StartRoutine(IEGet(url, std::move(callbackSuccess), std::move(callbackError)));
}

void NetBehaviour::Send(const std::string& uri, const std::string& data, bool isRequireKey) {
    StartRoutine(IESend(uri, data, isRequireKey));
}

// The parameters are taken by value because the routine outlives LoadEvent's locals; a reference
// to them would dangle once co_await suspends. Either callback may be empty.
platform::Routine NetBehaviour::IEGet(std::string url, WebCallback callbackSuccess,
                                      WebCallback callbackError) {
    HttpRequest request = HttpRequest::Get(url);
    if (!accessKey.empty()) request.SetHeader("access-key", accessKey);
    request.SetTimeout(timeout);
    co_await request;
    const platform::HttpResult result = request.result();
    if (!result.ok()) {
        if (callbackError) callbackError(result);
        Log::Warning(url, ": ", result.error);
    } else {
        if (callbackSuccess) callbackSuccess(result);
        Log::Info("Response: ", result.body);
    }
}

platform::Routine NetBehaviour::IESend(std::string uri, std::string data, bool isRequireKey) {
    // The logger address carries its key in the query, so the log lines use this redacted form.
    const std::string shown = Url::Redacted(uri, "apikey");
    if (uri.empty()) {
        Log::Warning("Own-server message not sent: no address to send it to");
        co_return;
    }
    HttpRequest request = HttpRequest::Post(uri, std::move(data), "application/json");
    request.SetHeader("Accept", "text/json");
    request.SetChunked(true);
    if (isRequireKey && !accessKey.empty()) request.SetHeader("access-key", accessKey);
    request.SetTimeout(timeout);
    co_await request;
    const platform::HttpResult& result = request.result();
    // Tests networkError where IEGet tests ok(): an answer that is not ok but came without a
    // network error is logged as a response.
    if (result.networkError) {
        Log::Warning(shown, ": ", result.error);
    } else {
        Log::Info("Response: ", result.body);
    }
}

bool NetBehaviour::IsOpenPushLog() {
    return platform::Store::GetInt(kPushLogKey, 1) == 1;
}

void NetBehaviour::IsOpenPushLog(bool on) {
    platform::Store::SetInt(kPushLogKey, on ? 1 : 0);
}

}  // namespace QVNetWork
