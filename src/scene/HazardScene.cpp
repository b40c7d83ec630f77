/*
 * Fills the template box with the obstacle pieces, the obstacle row and the formation scripts,
 * then connects the rows to the wave titles. Two constant tables describe the pieces of a row;
 * Records turns them into the records the row template carries, and the title's event gets that
 * row with the list of formations that start one. Scripts then hangs one node per formation script
 * in the same box, filled from the controller's enemy groups. The controller's groups and warning
 * must be set before Build runs, because their values are read here once.
 */
#include "scene/HazardScene.h"

#include <span>
#include <string>
#include <vector>

#include "battle/Done_GameController.h"
#include "enemies/Childr.h"
#include "enemies/Controler_Pile.h"
#include "enemies/CutChicken.h"
#include "enemies/Each_Indifferent.h"
#include "enemies/Infomation_Indifferent.h"
#include "enemies/Inverter.h"
#include "enemies/LV12_W3.h"
#include "enemies/LV1_W1_G1.h"
#include "enemies/LV9_W10.h"
#include "enemies/LV9_W9.h"
#include "enemies/MoveOneTimeToEndLess.h"
#include "enemies/Move_Indifferent.h"
#include "enemies/Ripple.h"
#include "enemies/Ripple1.h"
#include "enemies/Tornado.h"
#include "enemies/TypeBoss1.h"
#include "enemies/XoayVongHinhVuong.h"
#include "enemies/hexagon.h"
#include "enemies/rhombus.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/SceneParts.h"
#include "scene/WaveTitleEvent.h"

using namespace platform;

namespace scene {
namespace {

// Obstacle rows fall in before the waves of these formation numbers.
const std::vector<int> kRowKinds = {45, 46, 47};
constexpr float kRowRate = 2.0f;  // 10 s of life, 2 units a second
// Sizes both pools: 3 rows, and 3 * 7 = 21 pieces to fill them all at once.
constexpr int kRows = 3;

// One row's pieces: a still rock at each end, a spinner and a bobber inside them (MyType),
// and two sliders with a sliding spinner in the middle (TypeMove).
struct Piece {
    float x, y;
    int type;
    float speed;
    const char* sprite;
    float scale;
};
// These four pieces and the three in kTypeMove make the 7 that Build multiplies by kRows, so a
// piece added to either table needs that 7 raised too, or the pool no longer covers three full
// rows.
const Piece kMyType[] = {
    {-2.6f, 0.0f, 0, 0.0f, "meteorite gray", 0.6f},
    {2.6f, 0.0f, 0, 0.0f, "meteorite gray", 0.6f},
    {-1.6f, 0.0f, 1, 90.0f, "rock orange", 0.5f},
    {1.6f, 0.0f, 4, 1.5f, "rock orange", 0.5f},
};
const Piece kTypeMove[] = {
    {-0.8f, 0.0f, 2, 1.0f, "meteorite brown", 0.45f},
    {0.8f, 0.0f, 2, -1.0f, "meteorite brown", 0.45f},
    {0.0f, 0.4f, 3, 1.2f, "rock orange", 0.4f},
};

// Keeps the table's order, one record per piece. Sprites are looked up by name here, at build
// time, so the constant tables need only plain strings.
std::vector<Type_Move_Indifferent> Records(std::span<const Piece> pieces) {
    std::vector<Type_Move_Indifferent> out;
    for (const Piece& p : pieces) {
        // A fresh record each pass, so nothing carries over from the previous piece.
        Type_Move_Indifferent r;
        r.Trans = Vector2(p.x, p.y);
        r.Type = p.type;
        r.Speed = p.speed;
        r.sprite = Sprite::Named(p.sprite);
        r.Scale = Vector3(p.scale, p.scale, 1.0f);
        out.push_back(r);
    }
    return out;
}

// Returns the first n groups, capped at kGroups; an n of 3 gives groups 0, 1 and 2, and zero or
// less gives an empty list.
std::vector<Ref<GameObject>> Groups(const Done_GameController& c, int n) {
    std::vector<Ref<GameObject>> out;
    for (int g = 0; g < n && g < Done_GameController::kGroups; ++g) out.push_back(c.groupenemy[g]);
    return out;
}

// Each script sits on its own inactive node, so its values can be set field by field before it
// runs. `enemy` is passed on as it comes, null included.
void Scripts(World& world, Transform& box, const Done_GameController& c, GameObject* enemy) {
    GameObject& scripts = Node(world, "FormationScripts", &box, false);
    auto script = [&](const char* name) -> GameObject& { return Node(world, name, &scripts.transform(), false); };
    const Ref<GameObject> group0 = c.groupenemy[0];

    script("LV9_W10").AddComponent<LV9_W10>().listgroup1 = Groups(c, 3);
    auto& inverter = script("Inverter").AddComponent<Inverter>();
    inverter.Group = group0;
    inverter.type = 0;
    auto& hex = script("hexagon").AddComponent<hexagon>();
    hex.enemy_pre = enemy;
    hex.group_enemy = group0;
    hex.countEnemy = hexagon::kMembers;
    hex.Radius = 0.8f;
    hex.Quantity = 6;
    auto& tornado = script("Tornado").AddComponent<Tornado>();
    tornado.Group = group0;
    tornado.Radius = 2.5f;
    tornado.Quantity = 12;
    auto& diamonds = script("XoayVongHinhVuong").AddComponent<XoayVongHinhVuong>();
    diamonds.group1 = Groups(c, Done_GameController::kGroups);
    diamonds.delay1 = 1.0f;
    auto& ripple = script("Ripple").AddComponent<Ripple>();
    ripple.group = Groups(c, Done_GameController::kGroups);
    ripple.timerun = 1.5f;
    ripple.wait = 1.0f;
    auto& swing = script("Ripple1").AddComponent<Ripple1>();
    swing.parent = group0;
    swing.timerun = 2.0f;
    swing.y = 2;
    swing.wait = 1.0f;
    script("rhombus").AddComponent<rhombus>();

    auto& zigzag = script("LV9_W9").AddComponent<LV9_W9>();
    // This script takes four single groups instead of a list, so the indexes are written out; with
    // group 4 read further down, kGroups must be at least 5.
    zigzag.group1 = c.groupenemy[0];
    zigzag.group2 = c.groupenemy[1];
    zigzag.group3 = c.groupenemy[2];
    zigzag.group4 = c.groupenemy[3];
    auto& corners = script("CutChicken").AddComponent<CutChicken>();
    corners.enemy_pre = enemy;
    corners.group_enemy = group0;
    corners.axis_symmetry = 0;
    auto& file = script("LV1_W1_G1").AddComponent<LV1_W1_G1>();
    file.group1 = group0;
    file.timerun = 10.0f;
    file.traiphai = 1;
    auto& spiral = script("LV12_W3").AddComponent<LV12_W3>();
    spiral.group1 = group0;
    spiral.timeRun = 10.0f;
    script("MoveOneTimeToEndLess").AddComponent<MoveOneTimeToEndLess>().Enemy = c.groupenemy[4];
    auto& jumps = script("Move_Indifferent").AddComponent<Move_Indifferent>();
    jumps.Group = group0;
    jumps.fireRate = 2.0f;
    script("TypeBoss1").AddComponent<TypeBoss1>();
}

}  // namespace

// The piece is finished before the row, since the row's Border points to it, and the row before
// the title's event, which keeps a pointer to the row.
void HazardScene::Build(World& world, Transform& box, Done_GameController& c, GameObject& title, GameObject* enemy) {
    // The obstacle piece and the row it falls in.
    GameObject& piece = Node(world, "ObstaclePiece", &box, false);
    piece.AddComponent<SpriteRenderer>("meteorite gray");
    piece.AddComponent<Childr>();
    piece.AddComponent<Controler_Pile>();
    Pool(piece, kRows * 7);
    GameObject& row = Node(world, "ObstacleRow", &box, false);
    auto& obstacles = row.AddComponent<Each_Indifferent>();
    obstacles.Border = &piece;
    obstacles.isRecicle = true;
    obstacles.MyType = Records(kMyType);
    obstacles.TypeMove = Records(kTypeMove);
    row.AddComponent<Infomation_Indifferent>();
    // A row takes its pieces as children when it starts falling.
    row.transform().ReserveChildren(obstacles.MyType.size() + obstacles.TypeMove.size());
    Pool(row, kRows);

    // Each enemy wave's title warns and, before the listed formations, starts a row.
    auto& event = title.AddComponent<WaveTitleEvent>();
    event.canhbao = c.canhbao;
    event.row = &row;
    event.rowKinds = kRowKinds;
    event.rowRate = kRowRate;

    Scripts(world, box, c, enemy);
}

}  // namespace scene
