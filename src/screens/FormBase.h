#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

class Done_GameController;

// The base of every screen: opening shows its object; closing hides it, after fading its
// backdrop out when it has one.
class FormBase : public platform::Component {
public:
    platform::Ref<platform::Image> imgFrameBlack;
    std::string strBack = "default";
    bool isOpened = false;
    bool isDelayClose = true;
    platform::Ref<Done_GameController> controller;
    std::vector<platform::Ref<platform::GameObject>> ListGameObjectHideOnShow;

    virtual void Open();
    virtual void Close();

    void OnCreate() override;

    // For buttons wired in the scene: the battle controller's coin sound.
    void PlaySoundClick();
    void GetCoin(const std::string& text);
    // Loads the scene `name` asynchronously after `delay` seconds.
    void LoadAsync(std::string name, float delay);

protected:
    platform::Routine FadeBackdrop();
    platform::Routine DelayedDeactivate(float duration);
    platform::Routine LoadSceneAfter(std::string name, float delay);

private:
    platform::RoutineHandle fade_;
    platform::RoutineHandle deactivate_;
};
