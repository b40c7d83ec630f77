// Drawing and hit-testing a menu screen of 200 widgets: 100 buttons with an image and a
// label each, under a canvas with a scaler.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

GameObject& BuildScreen(World& world) {
    GameObject& canvas = world.CreateObject("Canvas");
    RectTransform::Of(canvas);
    canvas.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.5f;
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 100; ++i) {
        GameObject& b = world.CreateObject("Button" + std::to_string(i), &canvas.transform());
        RectTransform& r = RectTransform::Of(b);
        r.SetSizeDelta({180, 80});
        // Ten columns 100 apart and ten rows 170 apart: button 0 sits at (-450, -800), button 99
        // at (450, 730). At 180 wide, neighbours in a row overlap.
        r.SetAnchoredPosition({-450.0f + 100.0f * static_cast<float>(i % 10), -800.0f + 170.0f * static_cast<float>(i / 10)});
        b.AddComponent<Image>("Button");
        b.AddComponent<Button>();
        GameObject& label = world.CreateObject("Label", &b.transform());
        RectTransform::Of(label).Stretch();
        // Button 7 reads "7000 gold" with the number in colour; the labels run from "0 gold" to
        // "99000 gold", so their lengths differ.
        Text& t = label.AddComponent<Text>("<color=#FFD700>" + std::to_string(i * 1000) + "</color> gold");
        t.SetResizeTextForBestFit(true);
    }
    return canvas;
}

void BM_DrawMenuScreen(benchmark::State& state) {
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    BuildScreen(world);
    // One whole frame runs before the timing, so the loop measures repeated draws and not the
    // first frame's work.
    world.Step();
    for (auto _ : state) {
        world.Module<DrawList>().Draw();
        benchmark::DoNotOptimize(world.Module<DrawList>().items().data());
    }
    // An item is one widget: 100 button images and 100 labels per draw.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_DrawMenuScreen);

void BM_HitTestMenuScreen(benchmark::State& state) {
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    BuildScreen(world);
    world.Step();
    auto& events = world.Module<EventSystem>();
    float x = 0;
    for (auto _ : state) {
        // The point moves on before each probe, from 7 in steps of 7 up to 1085, then back to 0,
        // so the probes sweep across the columns at one height.
        x = x > 1080 ? 0 : x + 7;
        benchmark::DoNotOptimize(events.Raycast({x, 960}));
    }
}
BENCHMARK(BM_HitTestMenuScreen);

}  // namespace
