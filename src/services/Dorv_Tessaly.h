#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Dorv_Interface;

// Fetches the makers' more-games list at start-up and hands its apps and any sale of this app
// to the services facade.
class Dorv_Tessaly : public platform::Behaviour<Dorv_Tessaly> {
  public:
    // This app's own package id, read when the fetch starts.
    std::string IdGame;

    static constexpr const char* kPath = "/more_game/files/android.xml";
    // A list beyond this is not read.
    static constexpr size_t kMaxListBytes = 256 * 1024;

    void OnFirstFrame() override;
    platform::Routine LoadXML();
    // Reads the list's text into the facade; false when it stopped early.
    bool ReadList(std::string_view text, Dorv_Interface& facade) const;
};
