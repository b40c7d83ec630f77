#pragma once

#include <array>
#include <vector>

#include "enemies/Type_Move_Indifferent.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// An obstacle row: pieces that fall down the screen together while each moves by its record.
// Pooled rows take their pieces from the pool when a scene event calls `SpawBorder` and go
// back, pieces and all, when their time runs out; other rows use the pieces standing under
// them and fall for ever.
class Each_Indifferent : public platform::Behaviour<Each_Indifferent> {
public:
    static constexpr int kSlots = 100;

    platform::Ref<platform::GameObject> Border;  // the piece template (sprite and Childr)
    float OldTimeToLive = 0.0f;
    std::vector<Type_Move_Indifferent> TypeMove;
    std::vector<Type_Move_Indifferent> MyType;
    float Speedy = 0.0f;
    bool isRecicle = true;
    std::array<platform::Ref<platform::GameObject>, kSlots> a;
    std::array<platform::Ref<platform::GameObject>, kSlots> b;

    // Starts a pooled row: it lives 5 × FireRate s and falls 20 units in that time.
    void SpawBorder(float FireRate);

    void OnActivate() override;
    void OnFrame() override;

private:
    void Build(const std::vector<Type_Move_Indifferent>& records, std::array<platform::Ref<platform::GameObject>, kSlots>& into,
               int firstChild, const char* list);
    void RecycleAll();
    // The row counts its life down only once started.
    bool running_ = false;
};
