#pragma once

// Named events for the attribution SDK, with no values attached. Nothing in the game calls them.
class Dorv_Tracking {
  public:
    static void OnInterDisplayed();
    static void LogInter(int count);
    static void LogRewardAds(int count);
    static void LogPassTutorial();
    static void LogPassLevel(int level);
    static void LogSessionStart(int count);
    static void LogScreenView(int count);
};
