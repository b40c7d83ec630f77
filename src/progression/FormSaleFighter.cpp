/*
 * Keeps the running fighter sale in two stored values, the fighter's index and the end of the
 * window, and shows it as a countdown. Each frame rereads the store through Write, so a sale that
 * runs out or is ended elsewhere closes the panel on the next frame. The buttons pass the stored
 * fighter to the hangar by setting its selection before opening it or starting the test flight.
 */
#include "progression/FormSaleFighter.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "progression/FormFighter.h"
#include "progression/watchtoEarnCoins.h"

using namespace platform;

namespace {

constexpr const char* kFighterKey = "SaleFighter";
constexpr const char* kEndKey = "SaleFighterEnd";

}  // namespace

int FormSaleFighter::OnSale() {
    if (!Store::HasKey(kFighterKey)) return -1;
    const int f = Store::GetInt(kFighterKey);
    // A stored index outside the fighter list would be used to index names later, so the sale is
    // removed here and reported as absent.
    if (f < 0 || f >= FormFighter::total_num_player) {
        Log::Warning("Fighter sale: \"", kFighterKey, "\" holds ", f, ", no fighter; the sale ends");
        EndSale();
        return -1;
    }
    return f;
}

std::optional<DateTime> FormSaleFighter::SaleEnd() {
    if (!Store::HasKey(kEndKey)) return std::nullopt;
    // Read every frame the panel shows: one buffer, kept.
    static std::string text;
    Store::ReadString(kEndKey, text);
    const std::optional<DateTime> end = DateTime::FromBinaryText(text);
    if (!end) {
        Log::Warning("Fighter sale: \"", kEndKey, "\" holds \"", text, "\", no date-time; the sale ends");
        return std::nullopt;
    }
    // Any other kind is converted, so the ticks that Write subtracts are always those of a local
    // time.
    return end->kind() == DateTimeKind::Local ? *end : end->ToLocalTime();
}

void FormSaleFighter::StartSale(int fighter, const DateTime& end) {
    Store::SetInt(kFighterKey, fighter);
    Store::SetString(kEndKey, end.ToBinaryText());
}

void FormSaleFighter::EndSale() {
    Store::DeleteKey(kFighterKey);
    Store::DeleteKey(kEndKey);
}

// The texts at once; a panel with no sale behind it closes at its first frame.
void FormSaleFighter::OnActivate() { Write(); }

void FormSaleFighter::OnFrame() { Refresh(); }

void FormSaleFighter::Refresh() {
    if (Write()) return;
    // Write also fails when the end time is missing or unreadable. A fighter still stored at this
    // point means the sale is over, so both keys go.
    if (OnSale() >= 0) EndSale();
    Close();
}

bool FormSaleFighter::Write() {
    const int f = OnSale();
    const std::optional<DateTime> end = f >= 0 ? SaleEnd() : std::nullopt;
    // No fighter, no end time and a passed end all come out as zero or less, so one test covers
    // them.
    const int64_t remaining = end ? end->ticks() - watchtoEarnCoins::RewardNow().ticks() : 0;
    if (remaining <= 0) return false;
    const int64_t whole = remaining / DateTime::kTicksPerSecond;
    char buf[24];
    // Hours are not wrapped at a day: 3725 seconds give 01:02:05 and 90000 give 25:00:00.
    // Fractions are dropped, so the last second shows 00:00:00.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(whole / 3600), static_cast<int>(whole / 60 % 60),
                  static_cast<int>(whole % 60));
    if (timeLeft) {
        shown_.assign(Timeleft).append(" ").append(buf);
        // Runs every frame, but the text is set only when the second has changed.
        if (timeLeft->text() != shown_) timeLeft->SetText(shown_);
    }
    if (nameFighter && hangar) {
        const std::string& name = hangar->nameFighter[static_cast<size_t>(f)];
        if (nameFighter->text() != name) nameFighter->SetText(name);
    }
    return true;
}

void FormSaleFighter::ShowFighter() {
    const int f = OnSale();
    if (f >= 0 && hangar) hangar->showing_player = f;
}

void FormSaleFighter::GoHangar() {
    // The selection is set before the hangar opens, so that it opens on this fighter.
    ShowFighter();
    Close();
    if (hangar) hangar->Open();
}

void FormSaleFighter::TryNow() {
    // The sale may have ended since the last redraw, in which case there is nothing to try.
    if (OnSale() < 0) {
        Close();
        return;
    }
    ShowFighter();
    ControlSkin::OpenPanelSaleFighter = true;
    Close();
    if (ControlSkin* skins = ControlSkin::controlSkin)
        skins->TestFighter(0);
    else
        Log::Warning("Fighter sale: no skin controller for the test flight");
}
