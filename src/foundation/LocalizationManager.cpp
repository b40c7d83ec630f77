/*
 * Holds the active language table and swaps it on demand. Creation picks a language from the store
 * or the device and loads its table. ChooseLanguage loads another and posts "ChangeLanguage" only
 * afterwards, since labels answer it by looking their texts up here.
 */
#include "foundation/LocalizationManager.h"

#include <map>

#include "foundation/NotificationCenter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/store/Store.h"

using namespace platform;

void LocalizationManager::OnCreate() {
    if (!instance) instance = this;
    else if (instance != this) world().Destroy(gameObject());
    if (gameObject().alive()) world().KeepAcrossLoads(gameObject());
    language = ChooseAtStart();
    LoadLocalizedText(LanguageChooseName(language));
}

void LocalizationManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

LanguageChoose LocalizationManager::ChooseAtStart() {
    // The key holds the picker's entry: 0 English, 1 Vietnamese.
    if (Store::HasKey("SetLanguage")) {
        // Any stored number other than 1 gives English, and a stored choice wins over the device
        // language.
        return Store::GetInt("SetLanguage") == 1 ? LanguageChoose::paperVI : LanguageChoose::paperEN;
    }
    const std::string system = Device::systemLanguage();
    if (system == "Japanese") return LanguageChoose::paperJA;
    if (system == "Portuguese") return LanguageChoose::paperPO;
    if (system == "Spanish") return LanguageChoose::paperSP;
    if (system == "Vietnamese") return LanguageChoose::paperVI;
    return LanguageChoose::paperEN;
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    auto it = localizedText.find(key);
    // An unknown key gives a visible placeholder, not an empty label.
    return it == localizedText.end() ? missingTextString : it->second;
}

void LocalizationManager::ChooseLanguage(const std::string& languageName) {
    std::map<std::string, std::string> data{{"LG", languageName}};
    localizedText.clear();
    // After a failed read the labels are not told, so they keep the texts they show, while the
    // table holds just the entries read before the failure.
    if (!LoadLocalizedText(languageName)) return;
    NotificationCenter::DefaultCenter().PostNotification(this, "ChangeLanguage", data);
}

bool LocalizationManager::LoadLocalizedText(const std::string& systemLanguage) {
    // The map must start empty, because the reader would reject keys left from the previous
    // language as duplicates.
    localizedText = LanguageTable();
    if (!LanguageTableReader::Read(systemLanguage, localizedText)) return false;
    isReady = true;
    Log::Info("Language table \"", systemLanguage, "\" loaded: ", localizedText.size(), " texts");
    return true;
}
