#pragma once

#include <string>
#include <vector>

#include "foundation/Key.h"
#include "foundation/MultiKeyText.h"
#include "foundation/Notification.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}

// Shows the text of one key, or of several parts joined, on the label beside it, with case
// changes and decorations, and shows it again whenever the language changes.
class LocalizedText : public platform::Behaviour<LocalizedText>, public NotificationObserver {
public:
    bool isNotLocalize = false;
    Key key = Key::DailyRaidBoss;
    bool isUpper = false;
    bool isLower = false;
    bool isUpperFrChar = false;
    bool isUpperAllFrChar = false;
    bool isHaveSpecial = false;   // ":"
    bool isHaveSpecial2 = false;  // "..."
    bool isHaveSpecial3 = false;  // ">>"
    bool isHaveSpecial4 = false;  // "<< " text " >>"
    bool isSmallText = false;
    std::vector<MultiKeyText> multiKeyTexts;
    platform::Ref<platform::Text> text;

    void OnActivate() override { Apply(); }
    void OnFirstFrame() override { Apply(); }

    void SetLanguage(const std::string& key);
    void MultiSetLanguage(const std::vector<MultiKeyText>& key);
    // The text of `key` after the case options and the ":" decoration; the label is untouched.
    std::string SetText(const std::string& key);
    // Lower case with the first character upper case; throws on an empty text.
    static std::string FirstLetterToUpperCase(const std::string& s);
    void ChangeLanguage(const Notification& receivedData);

    void ReceiveNotification(const Notification& notification) override;
    void VisitRefs(platform::RefVisitor& visitor) override;

private:
    void Apply();
    void ApplyParts();
    std::string WithCase(std::string t) const;
    std::string Decorated(std::string t) const;
};
