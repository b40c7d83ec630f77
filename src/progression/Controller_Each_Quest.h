#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
class Image;
class Text;
}  // namespace platform
class Done_GameController;
class ImportXMLParent;
class PopupPaper;
class UIcontroler;

// One quest row: an achievement, a daily task or a daily-task chest. The row watches the
// progress counter "Q" + n and the claimed stages "LVQ" + n; when the progress reaches the
// current stage's target its reward can be claimed, which moves the row to the next stage.
// Time rows (endless records) count down: a lower value is better.
//
// Children by position: 1 buttons (0 claim, 1 go, 2 completed, 3 reward icon with its amount
// text as child 0, 4 extra badge), 2 description, 3 progress bar (fill image as child 0),
// 4 progress label (caption; progress text as child 0), 5 state markers (0 claimable,
// 1 in progress, 2 completed).
class Controller_Each_Quest : public platform::Behaviour<Controller_Each_Quest> {
public:
    platform::Ref<platform::AudioSource> sound;
    bool isShare = false;
    bool IsMainDaiLyTask = false;
    bool isDailyTask = false;
    bool isTime = false;
    int num_quest = 0;
    std::vector<int> mau;
    std::vector<int> tien;
    std::vector<int> TypeOfPresent;
    int tuso = 0;
    int mauso = 0;
    int tienthuong = 0;
    int typePresent = 0;
    platform::Ref<PopupPaper> language;
    std::string gold = "gold coin";
    std::string Gem = "gem";
    std::string nomalBox = "Reward_NormalBox";
    std::string CountEpicBox = "Reward_EpicBox";
    int TypeOfAchievement = 0;
    platform::Ref<platform::GameObject> Achievement;
    platform::Ref<ImportXMLParent> xmlparent;
    platform::Ref<Done_GameController> controler;
    platform::Ref<platform::GameObject> MainCamera;
    platform::Ref<platform::GameObject> Lucky_Wheel;
    platform::Ref<platform::GameObject> Free;
    platform::Ref<UIcontroler> UI;
    bool isAddListen = false;

    void OnActivate() override;

    // Refreshes the row from its two counters.
    void SetProgress();
    // The claim.
    void PressGet();
    void SetText();
    // Endless time records: the stored record once its wave was reached, else "unknown".
    void CheckLevel();
    void SetAnh(int kind);
    void Get();
    void UnGet();
    void Complete();

    void GotoCampaign();
    void GotoBoss();
    void PressBoss();
    void GoToEndless();
    void PresEndless();
    void GotoLuckyWheel();
    void GotoLuckyBox();
    void GotoFighter();
    void GotoFree();
    void ShareFB();
    void LogEvent() {}

    // The fixed bundle a chest row credits (reward keys and amounts); empty for other rows.
    static void ChestBundle(int quest, std::vector<std::string>& keys, std::vector<int>& amounts);
    // The endless wave that a time row's record belongs to (10, 20, 30, 40), 0 for others.
    static int RecordWave(int quest);

private:
    platform::GameObject* Part(int child, int sub = -1) const;
    platform::Text* TextAt(int child, int sub = -1, int subsub = -1) const;
    void Show(int child, int sub, bool on) const;
    void Marker(int which);
    bool Claimable(int stage) const;
    Done_GameController* Controller() const;
    std::string Half(const std::vector<std::string>& halves) const;
    bool goWired_ = false;
};
