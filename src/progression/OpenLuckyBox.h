#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}
class Done_GameController;
class UIcontroler;

// One kind of lucky box: its prize table, its stored deck of weights and its three ways to
// open (an owned box, gems, videos). Each opening makes three draws; a draw takes one unit
// from the row it hits, so a cycle of draws gives fixed proportions. The deck refills once
// the cycle's draws are used up.
class OpenLuckyBox : public platform::Behaviour<OpenLuckyBox> {
public:
    static constexpr int kDraws = 3;
    static constexpr int kFirstVideoReward = 12;

    int typeBox = 0;
    // Parallel prize rows: the counter each raises, its amount and its base weight.
    std::vector<std::string> tenPhanThuong;
    std::vector<int> soLuongPhanThuong;
    std::vector<float> newSX;
    int Boiso = 1;
    std::string nameOfProbability;
    std::string nameOfTime;
    int GemCanDung = 0;
    int PriceEachVideo = 1;
    int PriceBoxByVideo = 1;
    // Set from typeBox at creation.
    std::string nameOfCountBox;

    platform::Ref<platform::Text> CountDownVideo;
    platform::Ref<platform::Text> PriceGem;
    platform::Ref<platform::GameObject> buymore2;
    platform::Ref<platform::GameObject> Alltext;
    platform::Ref<platform::Text> so;
    platform::Ref<Done_GameController> controller;
    platform::Ref<UIcontroler> UI;

    // Working state, built on first activation (or first use).
    int soluong = 0;
    std::vector<int> count;
    std::vector<float> congdon;
    std::vector<float> congdon1;
    int tong = 0;
    int countGift = 0;
    int openedByVideo = 0;

    void OnCreate() override;
    void OnActivate() override;

    // The three ways to open.
    void KiemTraSLBox();
    void OpenLuckyCountNormalBox();
    void ByVideo();

    // The gem price now, after the videos watched; never below 0.
    int GemPrice() const;
    int VideosWatched() const;
    std::string VideoKey() const { return "VideoTypeBox" + std::to_string(typeBox); }
    std::string WeightKey(int row) const { return nameOfProbability + std::to_string(row); }

    // One draw; the row granted, or -1.
    int CickRD();
    // The row i with sums[i] <= r < sums[i + 1], or -1.
    static int Check(float r, const std::vector<float>& sums);
    void Ham(int row);
    // Closes the skin-piece rows past their cap or whose skin is owned.
    void KiemTra();
    // Running sums of `source` into `sums` (sums[0] = 0).
    static void Congdon(const std::vector<float>& source, std::vector<float>& sums);
    // Running sums of the stored weights under `prefix`.
    void Congdon(const std::string& prefix, std::vector<float>& sums) const;
    void UpdateCount();

    // Builds the working state once.
    void Build();
    bool built() const { return built_; }

private:
    void Refill();
    void Opening();
    void RefreshScreen(bool videos);

    bool built_ = false;
};
