#pragma once

#include <string>

#include "foundation/LanguageChoose.h"
#include "foundation/LanguageTableReader.h"
#include "platform/core/Component.h"

// The current language's text table. Chooses and loads the language at creation and lives
// across scene loads; a later manager removes itself.
class LocalizationManager : public platform::Behaviour<LocalizationManager> {
public:
    static inline LocalizationManager* instance = nullptr;

    LanguageTable localizedText;
    // Font faces of the labels; empty for the default face.
    std::string fontBig;
    std::string fontSmall;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";
    LanguageChoose language = LanguageChoose::paperEN;

    void OnCreate() override;
    void OnDestroy() override;

    std::string GetLocalizedValue(const std::string& key) const;
    // Loads that language's table and tells every label through "ChangeLanguage".
    void ChooseLanguage(const std::string& language);
    // Replaces the table with the named one; false when it could not be read whole.
    bool LoadLocalizedText(const std::string& systemLanguage);
    bool GetIsReady() const { return isReady; }

    // The language of a first start: the stored picker entry, else the device's language.
    static LanguageChoose ChooseAtStart();
};
