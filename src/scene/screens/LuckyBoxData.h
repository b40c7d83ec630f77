#pragma once

#include <array>
#include <string>
#include <vector>

class OpenLuckyBox;

namespace scene {

// One box kind's prize table as the packaged table "LuckyBoxes" gives it.
struct LuckyBoxTable {
    int boiso = 1;
    std::string weights, counter;
    int gem = 0, discount = 1, videos = 1;
    std::vector<std::string> keys = std::vector<std::string>(21);
    std::vector<int> amounts = std::vector<int>(21, 0);
    std::vector<float> baseWeights = std::vector<float>(21, 0.0f);
    bool present = false;
};

// The five prize tables, checked row by row: a bad row is logged with its kind and row and
// closed (weight 0), so the row indices keep their prize pictures.
class LuckyBoxData {
public:
    static constexpr int kKinds = 5;
    static constexpr int kRows = 21;

    std::array<LuckyBoxTable, kKinds> boxes;

    static LuckyBoxData Load();
    // The same checks on a given text (tests feed damaged tables).
    static LuckyBoxData Parse(const std::string& text);
    // The piece key of a skin-piece row ("skin" + fighter), or empty for another row.
    static std::string PieceKey(int row);
    void ApplyTo(int kind, OpenLuckyBox& box) const;
};

}  // namespace scene
