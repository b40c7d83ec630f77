/*
 * Holds two parallel sets of fields, boss and endless, and one set of private steps that works on
 * either. Each unlock runs in a fixed order: its Ok method, then its first event handler, then its
 * second. Progress is kept in the store and not in this object, whose fields are just references
 * and names.
 */
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace platform {
class AudioSource;
class Button;
class Text;
}  // namespace platform
class Done_GameController;
class PopupPaper;

// Keeps boss mode and endless mode covered on the campaign screen until the player reaches
// them, and plays each mode's unlock once: an information panel, then a large lock opening.
class TutorialBoss : public platform::Behaviour<TutorialBoss> {
public:
    // Campaign levels won from which each mode opens.
    static constexpr int kBossLevel = 4;
    // Both levels are compared with >=, so a stored level of 5 readies boss mode but not endless
    // mode, and 6 readies both.
    static constexpr int kEndlessLevel = 6;

    // Used only to reach the campaign form's darkChoiceLevel object, which is hidden when a mode
    // is ready.
    platform::Ref<Done_GameController> controller;
    platform::Ref<platform::GameObject> TutorialBossPanel;
    platform::Ref<platform::GameObject> InfoPanelBoss;
    // The large lock that plays the unlock; LockBossOnbtn is the one on the button, showing Idle
    // or Ready.
    platform::Ref<platform::SkeletonGraphic> LockBoss;
    platform::Ref<platform::SkeletonGraphic> LockBossOnbtn;
    platform::Ref<platform::Button> BtnTutorialBoss;
    platform::Ref<platform::GameObject> DarkOnBtnBoss;
    // Marks where OnCreate places BtnTutorialBoss, as Endless does for its own button.
    platform::Ref<platform::Transform> Boss;
    platform::Ref<platform::GameObject> EffectBoss;
    platform::Ref<platform::GameObject> TutorialEndlessPanel;
    platform::Ref<platform::GameObject> InfoPanelEndless;
    platform::Ref<platform::SkeletonGraphic> LockEndless;
    platform::Ref<platform::SkeletonGraphic> LockEndlessOnbtn;
    platform::Ref<platform::Button> BtnTutorialEndless;
    platform::Ref<platform::GameObject> DarkOnBtnEndless;
    platform::Ref<platform::Transform> Endless;
    platform::Ref<platform::GameObject> EffectEndless;
    platform::Ref<PopupPaper> language;
    platform::Ref<platform::GameObject> LockMode;
    platform::Ref<platform::Text> LockModetxt;
    // Idle, Ready and Open name animations, and Idle also decides looping in Play. NextAnim and
    // End are matched against event names.
    std::string Idle;
    std::string Ready;
    std::string Open;
    std::string NextAnim;
    std::string End;
    platform::Ref<platform::Transform> Mid;
    platform::Ref<platform::AudioSource> source;

    void OnCreate() override;
    void OnActivate() override;

    void OkBoss();
    void HandleEvent(const std::string& event);
    void HandleEvent2(const std::string& event);
    void ListenBossLock();
    void OkEndless();
    void HandleEventEndless(const std::string& event);
    void HandleEvent2Endless(const std::string& event);
    void ListenEndlessLock();

private:
    // The fields of one mode, so both parts run the same steps.
    struct Mode {
        // Filled by position in BossMode and EndlessMode, so the order here must match both.
        // Swapping two members of the same type, such as panel and info, would still compile. The
        // pointers may be null and serve a single Cover call.
        platform::GameObject* panel;
        platform::GameObject* info;
        platform::SkeletonGraphic* lock;
        platform::SkeletonGraphic* lockOnButton;
        platform::Button* button;
        platform::GameObject* dark;
    };
    Mode BossMode() const;
    Mode EndlessMode() const;
    void Cover(const Mode& m, int unlockLevel, void (TutorialBoss::*listenLock)());
    void StartUnlock(platform::SkeletonGraphic* lock, platform::GameObject* info,
                     void (TutorialBoss::*handler)(const std::string&));
    void Listen(platform::SkeletonGraphic* lock, void (TutorialBoss::*handler)(const std::string&));
    void Play(platform::SkeletonGraphic* graphic, const std::string& animation);
    void ShowLockMode(const std::string& text);
};
