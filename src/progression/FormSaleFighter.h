#pragma once

#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/store/DateTime.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

class FormFighter;

// The daily fighter sale's panel: the fighter on sale and the time left of its window, with
// the ways to the hangar on that fighter and to a test flight of it. It sells nothing itself.
class FormSaleFighter : public platform::Behaviour<FormSaleFighter, FormBase> {
public:
    platform::Ref<platform::Text> nameFighter;
    platform::Ref<platform::Text> timeLeft;
    // The words before the time left.
    std::string Timeleft = "Time left";
    platform::Ref<FormFighter> hangar;

    // The stored sale: the fighter and the end of its window ("SaleFighter", "SaleFighterEnd").
    static int OnSale();
    static std::optional<platform::DateTime> SaleEnd();
    static void StartSale(int fighter, const platform::DateTime& end);
    static void EndSale();

    void OnActivate() override;
    void OnFrame() override;

    // Rewrites the texts; ends an expired sale and closes the panel when no sale runs.
    void Refresh();
    // The hangar, showing the fighter on sale.
    void GoHangar();
    // A test flight of the fighter on sale; the panel comes back on the way home.
    void TryNow();

private:
    std::string shown_;  // the time left as shown, built in one kept buffer
    // Writes the texts of the running sale; false when none runs.
    bool Write();
    void ShowFighter();
};
