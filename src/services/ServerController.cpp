/*
 * Prepares the addresses of a web API on one host and PUTs JSON to them from routines. The
 * constructor builds the addresses, the creation step keeps a single instance in Current, and
 * CreateUser alone reacts to the answer, by setting a flag in the store. An empty address makes
 * the sending routines end without a request.
 */
#include "services/ServerController.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/HttpRequest.h"
#include "platform/store/Store.h"
#include "services/ServerSettings.h"

using platform::HttpRequest;
using platform::Log;

namespace {

HttpRequest Put(const std::string& url, std::string data) {
    HttpRequest request = HttpRequest::Put(url, std::move(data), "application/json");
    request.SetHeader("Accept", "text/json");
    return request;
}

}  // namespace

ServerController::ServerController() {
    // The setting is read only when a world exists; otherwise, and with no host, the addresses
    // stay empty.
    if (!platform::World::CurrentOrNull()) return;
    const std::string host = QVNetWork::ServerSettings::Address("api_host_url");
    if (host.empty()) return;
    urlCreateUser = host + "/vexora/api/user/createuser.php";
    urlUpdateUser = host + "/vexora/api/user/updateinforuser.php";
    createFighter = host + "/vexora/api/fighter/createfighter.php";
    updateFighter = host + "/vexora/api/fighter/updatefighter.php";
    creatBooster = host + "/vexora/api/booster/createbooster.php";
    updateBooster = host + "/vexora/api/booster/updatebooster.php";
    createLuckyBox = host + "/vexora/api/luckybox/createluckybox.php";
    updateLuckybox = host + "/vexora/api/luckybox/updateluckybox.php";
}

void ServerController::OnCreate() {
    // The first instance keeps Current; a later one has its own game object destroyed.
    if (Current && Current != this) {
        world().Destroy(gameObject());
        return;
    }
    Current = this;
}

void ServerController::OnDestroy() {
    // The test keeps a destroyed duplicate from clearing the pointer to the first instance.
    if (Current == this) Current = nullptr;
}

platform::Routine ServerController::CreateUser(std::string data, std::string URL, int id) {
    co_await platform::Seconds(0.2f);
    if (URL.empty()) {
        Log::Debug("ServerController: no address to send to");
        co_return;
    }
    HttpRequest request = Put(URL, std::move(data));
    co_await request;
    const platform::HttpResult& result = request.result();
    if (result.networkError) {
        Log::Debug(result.error);
        co_return;
    }
    // Only a successful answer means the record exists on the server.
    if (result.ok()) {
        static constexpr const char* kFlags[] = {"createuser", "createfighter", "creatbooster",
                                                 "creatluckybox"};
        // The index must stay inside kFlags: id 2 sets "creatbooster", while -1 or 4 sets no flag
        // and the answer is just logged.
        if (id >= 0 && id < 4) platform::Store::SetInt(kFlags[id], 1);
    }
    Log::Debug(result.body);
}

platform::Routine ServerController::UpdateUser(std::string data, std::string URL) {
    if (URL.empty()) co_return;
    HttpRequest request = Put(URL, std::move(data));
    co_await request;
}

// Waits one second and sends nothing.
platform::Routine ServerController::CreatFighter() {
    co_await platform::Seconds(1.0f);
}
