#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

class FormationMoves;

// The base of every formation kind: once a kind has flown its members in, it runs the wave's
// option (0 sway, 1 five circling groups diving at the ship, 2 two circling groups diving,
// 3 three-enemy arrow dives, 4 rows diving in a V) and, when asked, the lightning links.
// It works on the controller's five groups and their parent, the main group.
class LV1_W1_ALL : public platform::Component {
public:
    static constexpr int kGroups = 5;

    float timerun = 0.7f;
    float delay1 = 0.0f;
    int Electric = 0;
    int newOption = 5;
    float tyle = 1.0f;
    float x = 0.0f;
    bool isMove = false;
    platform::Ref<platform::GameObject> MainGroup;
    float xMainGroup = 0.0f;
    std::array<platform::Ref<platform::GameObject>, kGroups> eachGroup;
    bool isOption3 = false;
    bool isArrow = false;
    int CountAll = 0;
    int Count = 0;
    std::array<bool, kGroups> isFind{};
    std::array<bool, 2> isOption4{};
    std::vector<platform::Vector3> Circle4;
    std::vector<platform::Vector3> Circle3;
    std::vector<float> anggle;
    std::vector<platform::Vector3> Ways;
    std::vector<platform::Vector3> tam;
    std::vector<int> SttEnemy;
    std::array<platform::Vector3, 3> idlePositonArrow{};

    // The builders' timing of the next activation; each numbered kind answers it with this.
    void SetTime(float timeRun, int typeElectric, int typeOption);

    // Starts the sway directly (the kind that flies in its own way and only sways after).
    void Run(platform::GameObject* group);

    // The group objects the base works on; null where the scene has none.
    platform::Transform* GroupTransform(int g) const;

    // Operations of the options, open to the kinds' shared figures and to tests.
    void AddAllToGroup0();
    void SplitFive();
    void SplitTwo();
    void SetPart2(platform::Transform* Group, float Radius);
    void SetPart3(platform::Transform* Group, float Radius, bool fiveGroup);
    std::vector<platform::Vector3> Way2(int Sort, const std::vector<platform::Vector3>& input);
    void RandomDS(std::vector<int>& ListRD, int First);
    void IDLE();
    void SetIdle(platform::Transform& Group);
    void EachArrow(int No);

    // The lifecycle steps; a kind with a step of its own calls the base's explicitly (the
    // activation step last, as its hand-over).
    void OnCreate() override;
    // Room for the kind's flights, made by the level's build: a kind is otherwise made at its
    // first activation, in battle.
    virtual void MakeRoom() {}
    // The kind's room and the arrow's shuffled order, made with the level.
    void PrepareRoom();
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    friend class FormationMoves;

    platform::Routine waitbt1();
    platform::Routine BeginMoveFiveGroup();
    platform::Routine EachGroup(platform::Ref<platform::Transform> group, int h);
    platform::Routine RunOption2(int k);
    platform::Routine MoveCricle();
    platform::Routine MOVE(platform::Ref<platform::Transform> group, int k);
    platform::Routine RunOption4(int k);
    platform::Routine SetRunRunArrow3();
    platform::Routine Arrow2();
    platform::Routine SetRunX();
    platform::Routine Arrow();
    platform::Routine ElectricBegin();

    // Where dives aim: the ship's position, or the origin without a ship.
    platform::Vector3 ShipPosition() const;
    void PlaceAllGroups(const platform::Vector3& at);
    // Member j's place in a row of n, 0.7 × the screen factor apart, centred on x = 0.
    float RowX(int j, int n) const;

    // A member asked for past its group's count has been reported in this activation.
    bool warnedShort_ = false;
};
