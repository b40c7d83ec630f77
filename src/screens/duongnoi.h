#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// A path of dots (its children, each with an image) with a light running along it and a
// fading tail behind the light once it has passed the eleventh dot.
class duongnoi : public platform::Behaviour<duongnoi> {
public:
    static constexpr int kTail = 11;
    static constexpr float kLit = 255.0f;
    static constexpr float kDark = 45.0f;
    static constexpr float kNormal = 160.0f;

    int a = 0;         // number of dots
    int count = 0;     // the dot that lights next
    float time = 0.25f;  // seconds per step

    void OnCreate() override;
    // Starts the light; calling it again restarts it rather than running it twice.
    void lunglinh();
    // Stops the light and darkens every dot.
    void toimau();
    void Binhthuong();
    void Trunggian();

    // Alpha of dot `i` out of 255.
    float AlphaOf(int i) const;

private:
    platform::Routine nhapnhay();
    void SetAlpha(int i, float alpha);
    void SetAll(float alpha);
};
