/*
 * Builds the text of a label from one key or from several parts. Apply runs on activation and on
 * the first frame, registers for "ChangeLanguage" and shows the text; the notification shows it
 * again. A text passes through Lookup, WithCase and Decorated before it reaches the Text
 * component. Without a manager Lookup throws: the two methods that write the label catch this,
 * while SetText lets it reach its caller.
 */
#include "foundation/LocalizedText.h"

#include <exception>
#include <stdexcept>

#include "foundation/LocalizationManager.h"
#include "foundation/NotificationCenter.h"
#include "foundation/TextCase.h"
#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

std::string Lookup(const std::string& key) {
    LocalizationManager* manager = LocalizationManager::instance;
    if (!manager) throw std::runtime_error("no localization manager");
    return manager->GetLocalizedValue(key);
}

}  // namespace

void LocalizedText::Apply() {
    // Leaving before AddObserver also keeps the label out of later language changes.
    if (isNotLocalize) return;
    NotificationCenter::DefaultCenter().AddObserver(this, "ChangeLanguage");
    // Parts win over the single key when both are set.
    if (!multiKeyTexts.empty()) MultiSetLanguage(multiKeyTexts);
    else SetLanguage(KeyName(key));
}

void LocalizedText::ChangeLanguage(const Notification& /*receivedData*/) {
    if (!multiKeyTexts.empty()) MultiSetLanguage(multiKeyTexts);
    else SetLanguage(KeyName(key));
}

void LocalizedText::ReceiveNotification(const Notification& notification) {
    if (notification.name == "ChangeLanguage") ChangeLanguage(notification);
}

std::string LocalizedText::FirstLetterToUpperCase(const std::string& s) {
    if (s.empty()) throw std::invalid_argument("There is no first letter");
    const std::string lower = TextCase::ToLower(s);
    // The first character, whole, whatever its length in bytes.
    size_t first = 1;
    while (first < lower.size() && (static_cast<unsigned char>(lower[first]) & 0xC0) == 0x80) ++first;
    // A first letter coded in two bytes, such as "đ", gives first = 2, so it is not cut in half.
    return TextCase::ToUpper(lower.substr(0, first)) + lower.substr(first);
}

std::string LocalizedText::WithCase(std::string t) const {
    // The options build on each other in this order: isUpper with isUpperFrChar turns "play now"
    // into "PLAY NOW" and then into "Play now".
    if (isUpper) t = TextCase::ToUpper(t);
    if (isLower) t = TextCase::ToLower(t);
    if (isUpperFrChar) t = FirstLetterToUpperCase(t);
    if (isUpperAllFrChar) t = TextCase::ToTitle(t);
    return t;
}

std::string LocalizedText::Decorated(std::string t) const {
    if (isHaveSpecial) t += ":";
    if (isHaveSpecial2) t += "...";
    if (isHaveSpecial3) t += ">>";
    // The brackets go on last and enclose the suffixes: "Level" with the first and fourth options
    // becomes "<< Level: >>".
    if (isHaveSpecial4) t = "<< " + t + " >>";
    return t;
}

std::string LocalizedText::SetText(const std::string& keyName) {
    std::string t = WithCase(Lookup(keyName));
    if (isHaveSpecial) t += ":";
    return t;
}

// A failure anywhere leaves the label as it was; labels never stop the game.
void LocalizedText::SetLanguage(const std::string& keyName) {
    try {
        std::string t = Decorated(WithCase(Lookup(keyName)));
        Text* label = GetComponent<Text>();
        if (!label) return;
        label->SetText(std::move(t));
        label->SetFontStyle(FontStyle::Italic);
        const LocalizationManager& manager = *LocalizationManager::instance;
        // The text is already set at this point, so the capitals switched on below first show at
        // the next pass, for example the first frame's after the activation's.
        if (isSmallText) {
            if (!manager.fontSmall.empty()) label->SetFont(manager.fontSmall);
        } else {
            // Big-font labels show capitals from now on.
            isUpper = true;
            if (!manager.fontBig.empty()) label->SetFont(manager.fontBig);
        }
    } catch (const std::exception&) {
    }
}

void LocalizedText::MultiSetLanguage(const std::vector<MultiKeyText>& parts) {
    try {
        std::string t;
        for (const MultiKeyText& part : parts) {
            // Each part is followed by a space, the last one too, so "Win" and "5" with the ":"
            // option give "Win 5 :".
            t += part.stringText.empty() ? Lookup(KeyName(part.key)) : part.stringText;
            t += " ";
        }
        t = Decorated(WithCase(std::move(t)));
        text = GetComponent<Text>();
        if (!text) return;
        const LocalizationManager& manager = *LocalizationManager::instance;
        // The font is set even when its name is empty, whereas SetLanguage then leaves the label's
        // font alone.
        text->SetFont(isSmallText ? manager.fontSmall : manager.fontBig);
        text->SetFontStyle(FontStyle::Italic);
        text->SetText(std::move(t));
    } catch (const std::exception&) {
    }
}

void LocalizedText::VisitRefs(RefVisitor& visitor) { visitor(text); }
