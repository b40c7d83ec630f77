#include "ServerRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/World.h"
#include "platform/net/HttpClient.h"
#include "platform/resources/Resources.h"
#include "platform/settings/SettingsTable.h"
#include "services/NetBehaviour.h"
#include "services/NetManager.h"

using namespace platform;

ServerRig::ServerRig(const Overrides& overrides) {
    UseSettings(overrides);
    QVNetWork::NetManager::OnCallback().AddListener([this] { ++callbacks; });
}

void ServerRig::UseSettings(const Overrides& overrides) {
    std::map<std::string, std::string> values = {
        {"server_base_url", "\"" + server.baseUrl() + "\""},
        {"remote_config_base_url", "\"" + server.baseUrl() + "\""},
        {"logger_base_url", "\"" + server.baseUrl() + "\""},
        {"api_host_url", "\"" + server.baseUrl() + "\""},
        {"server_access_key", std::string("\"") + kAccessKey + "\""},
        {"logger_api_key", std::string("\"") + kLoggerKey + "\""},
    };
    for (const auto& [name, value] : overrides) values[name] = value;
    std::ofstream out(folder.File("settings.json"));
    out << "{";
    const char* sep = "";
    for (const auto& [name, value] : values) {
        out << sep << "\"" << name << "\": " << value;
        sep = ", ";
    }
    out << "}";
    out.close();
    tw->Module<SettingsTable>().SetSources(
        {Resources::dataDir() + "/settings.json", folder.File("settings.json"), false});
}

QVNetWork::NetBehaviour& ServerRig::StartTransport(
    const std::function<void(QVNetWork::NetBehaviour&)>& prepare) {
    GameObject& object = tw.Create("NetBehaviour");
    object.SetActive(false);
    auto& transport = object.AddComponent<QVNetWork::NetBehaviour>();
    if (prepare) prepare(transport);
    object.SetActive(true);
    return transport;
}

void ServerRig::StepUntilIdle() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto& client = tw->Module<HttpClient>();
    tw.Step();
    while (client.inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        tw.Step();
    }
    tw.Step(3);
}

std::vector<testing_support::LoopbackServer::Received> ServerRig::To(
    const std::string& path) const {
    std::vector<testing_support::LoopbackServer::Received> out;
    for (auto& r : server.received()) {
        if (r.path == path) out.push_back(r);
    }
    return out;
}

void ServerRig::ExpectNoKeyInLog() const {
    for (const auto& line : tw.log()) {
        EXPECT_EQ(line.text.find(kAccessKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kLoggerKey), std::string::npos) << line.text;
    }
}

std::string ServerRig::Header(const testing_support::LoopbackServer::Received& r,
                              const std::string& name) {
    auto it = r.headers.find(name);
    return it == r.headers.end() ? std::string() : it->second;
}
