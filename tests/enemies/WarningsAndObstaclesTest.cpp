// The danger warning, the obstacle rows and their pieces, and the wave titles' event.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FormationFixture.h"
#include "battle/Done_GameController.h"
#include "enemies/Canhbao.h"
#include "enemies/Childr.h"
#include "enemies/Each_Indifferent.h"
#include "foundation/ObjectPool.h"
#include "leveldata/ImportXML.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/WaveTitleEvent.h"

using namespace platform;
using testing_support::FormationFixture;

namespace {

struct Warning : FormationFixture<> {
    Canhbao& w8 = *c->canhbao;
    // Seconds, in steps of a frame, during which the sign was shown.
    double Shown(GameObject& sign, double seconds) {
        double shown = 0.0;
        const double end = Time::time() + seconds;
        // Stopping 1e-6 short keeps a rounding error in the summed frame times from adding one
        // more frame to the window.
        while (Time::time() < end - 1e-6) {
            w.Step();
            if (sign.activeSelf()) shown += w->options().frameTime;
        }
        return shown;
    }
};

}  // namespace

// Each case is looked at twice: at 0.1 s for the right sign and sound, and after 4.1 s for what
// became of the number. Number 22 shows the common sign in the campaign at difficulty 0, but
// nothing at difficulty 1 or in endless mode, so mode and difficulty both decide.
TEST(DangerWarning, EachModeFlashesItsOwnSignForItsNumbers) {
    struct Case {
        TypePlay mode;
        int difficulty;
        int number;
        int sign;  // −1 none, 5 the sign of the other modes, 0..4 an endless sign
    };
    const Case cases[] = {
        {TypePlay::endless, 0, 19, 1},  {TypePlay::endless, 0, 37, 4}, {TypePlay::endless, 0, 22, -1},
        {TypePlay::campaign, 0, 22, 5}, {TypePlay::campaign, 1, 22, -1}, {TypePlay::campaign, 2, 45, -1},
        {TypePlay::boss, 0, 47, 5},     {TypePlay::campaign, 0, 18, -1}, {TypePlay::campaign, 0, 0, -1},
    };
    for (const Case& k : cases) {
        Warning f;
        ASSERT_TRUE(f.w8.warningObject) << "the scene gives the warning its sign";
        f.c->typePlay = k.mode;
        f.c->difficulty = k.difficulty;
        f.w8.SetSoHieuWave(k.number);
        f.w8.CanhBao();
        const std::string what = "mode " + std::to_string(static_cast<int>(k.mode)) + " difficulty " +
                                 std::to_string(k.difficulty) + " number " + std::to_string(k.number);
        // 0.1 s lies inside the first flash, which lasts 0.2 s; a check in the gap after it would
        // find the sign off.
        f.w.StepSeconds(0.1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.w8.nguyhiemObj[i]->activeSelf(), k.sign == i) << what << " sign " << i;
        EXPECT_EQ(f.w8.warningObject->activeSelf(), k.sign == 5) << what;
        EXPECT_EQ(f.c->warning->isPlaying(), k.sign >= 0) << what << ": the sound comes with the sign";
        // Ten flashes of 0.4 s, gaps included, end at 4 s; with the 0.1 s already stepped this
        // reaches 4.1 s, when the number must be cleared.
        f.w.StepSeconds(4.0);
        EXPECT_EQ(f.w8.sohieu, k.sign >= 0 ? 0 : k.number) << what << ": a number without a sign stays pending";
    }
}

// Two flashes overlap here, one from 0 to 4 s and one from 1.1 to 5.1 s. The second call finds the
// number still pending, because it is cleared at the end of a flash and not at its start.
TEST(DangerWarning, ASecondCallDuringAFlashStartsASecondFlashAndBothEnd) {
    Warning f;
    GameObject& sign = *f.w8.warningObject;
    f.w8.SetSoHieuWave(45);
    f.w8.CanhBao();
    EXPECT_NEAR(f.Shown(sign, 1.1), 0.6, 0.05) << "ten 0.2-s flashes with 0.2-s gaps";
    f.w8.CanhBao();
    f.Shown(sign, 2.9);
    EXPECT_EQ(f.w8.sohieu, 0) << "the first flash ends at 4 s and clears the number";
    // This window runs from 4.0 to 5.15 s. The second flash still has whole turns at 4.3 and 4.7
    // s, about 0.4 s together, so the bound of 0.3 fails if the first flash's end cuts it off.
    EXPECT_GT(f.Shown(sign, 1.15), 0.3) << "the second flash runs on to its end";
    EXPECT_FALSE(sign.activeSelf());
    f.w8.CanhBao();
    EXPECT_EQ(f.Shown(sign, 1.0), 0.0) << "nothing pending: no flash";
}

namespace {

// Keeps an inactive piece and an inactive row as pooled templates. A test fills the row template's
// record lists, calls Spawn, then SpawBorder on the result to build the pieces and start the fall.
struct Row : FormationFixture<> {
    GameObject& piece = w.Create("Piece");
    GameObject& rowTemplate = w.Create("Row");
    Each_Indifferent* row = nullptr;

    Row() {
        piece.SetActive(false);
        piece.AddComponent<SpriteRenderer>("rock orange");
        piece.AddComponent<Childr>();
        rowTemplate.SetActive(false);
        auto& r = rowTemplate.AddComponent<Each_Indifferent>();
        r.Border = &piece;
        ObjectPool::CreatePool(&piece, 4);
        ObjectPool::CreatePool(&rowTemplate, 1);
    }
    // The position is an offset from the row. In these tests type 0 stands still, 1 spins, 2
    // slides, 3 slides and spins, and 4 bobs; speed is degrees a second for type 1 and units a
    // second for a slide. Static, so a test without a Row can use it too.
    static Type_Move_Indifferent Record(float x, float y, int type, float speed) {
        Type_Move_Indifferent r;
        r.Trans = Vector2(x, y);
        r.Type = type;
        r.Speed = speed;
        r.sprite = Sprite::Named("meteorite gray");
        r.Scale = Vector3(0.5f, 0.5f, 1.0f);
        return r;
    }
    Each_Indifferent& Spawn(const Vector3& at) {
        row = ObjectPool::Spawn(rowTemplate.GetComponent<Each_Indifferent>(), at);
        return *row;
    }
};

}  // namespace

TEST(ObstacleRow, ARowFallsTwentyUnitsInFiveTimesItsRateThenGoesBackWithItsPieces) {
    for (float rate : {2.0f, 0.5f}) {
        Row f;
        // The lists go onto the template after its pool was made, and the spawned row must still
        // build from them. The rates 2 and 0.5 give 10 s at 2 units a second and 2.5 s at 8, both
        // 20 units.
        f.rowTemplate.GetComponent<Each_Indifferent>()->MyType = {Row::Record(-1, 0, 0, 0), Row::Record(1, 0.5f, 1, 90)};
        f.rowTemplate.GetComponent<Each_Indifferent>()->TypeMove = {Row::Record(0, 1, 2, 1)};
        Each_Indifferent& row = f.Spawn(Vector3(0, 6, 0));
        f.w.StepSeconds(1.0);
        EXPECT_NEAR(row.transform().position().y, 6.0f, 1e-4f) << "a pooled row waits for SpawBorder";
        row.SpawBorder(rate);
        EXPECT_FLOAT_EQ(row.OldTimeToLive, 5.0f * rate);
        EXPECT_FLOAT_EQ(row.Speedy, 4.0f / rate);
        ASSERT_TRUE(row.a[1] && row.b[0]);
        GameObject& spinner = *row.a[1];
        EXPECT_EQ(spinner.transform().parent(), &row.transform());
        EXPECT_TRUE(std::fabs(spinner.transform().position().x - 1.0f) < 1e-3f &&
                    std::fabs(spinner.transform().position().y - 6.5f) < 1e-3f);
        EXPECT_EQ(spinner.GetComponent<SpriteRenderer>()->sprite.name, "meteorite gray");
        EXPECT_EQ(spinner.transform().localScale().x, 0.5f);
        // Half the lifetime, so half the drop: 10 of the 20 units, from 6 to −4.
        f.w.StepSeconds(2.5 * rate);
        EXPECT_NEAR(row.transform().position().y, 6.0f - 10.0f, 0.1f) << rate;
        EXPECT_TRUE(row.gameObject().activeSelf());
        f.w.StepSeconds(2.5 * rate + 0.05);
        EXPECT_FALSE(row.gameObject().activeSelf()) << rate << ": back in the pool";
        EXPECT_FALSE(spinner.activeSelf());
        EXPECT_EQ(ObjectPool::CountSpawned(&f.piece), 0);
        EXPECT_EQ(spinner.GetComponent<Childr>()->typeOfMove, 0) << "a recycled piece stops moving";
    }
}

TEST(ObstacleRow, ARateOfZeroOrLessIsLoggedAndStartsNothing) {
    // The fall speed is 4 / rate, so 0 would make it infinite, and −1 would give a lifetime of −5
    // s. Such a row must stay where it was spawned.
    for (float rate : {0.0f, -1.0f}) {
        Row f;
        f.rowTemplate.GetComponent<Each_Indifferent>()->MyType = {Row::Record(0, 0, 1, 10)};
        Each_Indifferent& row = f.Spawn(Vector3(0, 6, 0));
        f.w.ClearLog();
        row.SpawBorder(rate);
        EXPECT_TRUE(f.w.LogContains("Obstacle row")) << rate;
        EXPECT_EQ(ObjectPool::CountSpawned(&f.piece), 0);
        f.w.StepSeconds(1.0);
        EXPECT_NEAR(row.transform().position().y, 6.0f, 1e-4f);
        EXPECT_TRUE(std::isfinite(row.Speedy));
    }
}

TEST(ObstacleRow, MoreThanAHundredRecordsBuildTheFirstHundred) {
    Row f;
    auto& t = *f.rowTemplate.GetComponent<Each_Indifferent>();
    // With a limit of 100 pieces, the last 30 records are dropped, and the log gives the full
    // count.
    for (int i = 0; i < 130; ++i) t.MyType.push_back(Row::Record(0, 0, 0, 0));
    Each_Indifferent& row = f.Spawn(Vector3(0, 6, 0));
    f.w.ClearLog();
    row.SpawBorder(1.0f);
    EXPECT_EQ(ObjectPool::CountSpawned(&f.piece), 100);
    EXPECT_TRUE(f.w.LogContains("Piece")) << "the line names the template";
    EXPECT_TRUE(f.w.LogContains("130"));
}

TEST(ObstacleRow, PiecesSpinSlideAndBob) {
    Row f;
    auto& t = *f.rowTemplate.GetComponent<Each_Indifferent>();
    t.MyType = {Row::Record(0, 1.5f, 4, 2.0f), Row::Record(3.0f, 0, 2, 1.0f)};
    t.TypeMove = {Row::Record(0, 0, 1, 90.0f), Row::Record(0.5f, 0, 3, 1.0f)};
    Each_Indifferent& row = f.Spawn(Vector3(0, 6, 0));
    // A rate of 100 makes the row last 500 s, so it outlives the checks; these read local
    // positions, which the row's fall does not touch.
    row.SpawBorder(100.0f);
    Transform& bob = row.a[0]->transform();
    Transform& stuck = row.a[1]->transform();
    Transform& spin = row.b[0]->transform();
    Transform& slideSpin = row.b[1]->transform();
    f.w.StepSeconds(1.0);
    // The sine runs on the world clock, not on the time since the spawn, and the record's offset
    // of 1.5 has no part in the expected value.
    EXPECT_NEAR(bob.localPosition().y, 2.0f * std::sin(static_cast<float>(Time::time()) * 2.0f), 1e-3f)
        << "about the row's own line, whatever its offset";
    EXPECT_NEAR(stuck.localPosition().x, 3.0f, 0.05f) << "beyond ±2 it turns every frame and stays";
    EXPECT_NEAR(spin.GetComponent<Childr>()->z, 90.0f, 2.0f);
    EXPECT_NEAR(spin.localEulerAngles().z, 90.0f, 2.0f);
    EXPECT_NEAR(slideSpin.localPosition().x, -0.5f, 0.05f) << "slides left at its speed";
    EXPECT_NEAR(slideSpin.GetComponent<Childr>()->z, 50.0f, 2.0f);
    // Three seconds make 3 units of travel: 2.5 from 0.5 to the edge at −2, then 0.5 back, which
    // is −1.5. The turn also reverses the spin.
    f.w.StepSeconds(2.0);
    EXPECT_NEAR(slideSpin.localPosition().x, -1.5f, 0.3f) << "turned at −2 and on its way back";
    EXPECT_LT(slideSpin.GetComponent<Childr>()->speedRotate, 0.0f);
}

TEST(ObstacleRow, ARowOfSceneChildrenBuildsAtOnceAndFallsForEver) {
    FormationFixture<> f;
    GameObject& rowObject = f.w.Create("SceneRow");
    // Off while children, lists and isRecicle are put in place, because switching it on is what
    // builds the row.
    rowObject.SetActive(false);
    rowObject.transform().SetPosition(Vector3(0, 5, 0));
    for (int i = 0; i < 3; ++i) f.w.Create("p" + std::to_string(i), &rowObject.transform()).AddComponent<Childr>();
    auto& row = rowObject.AddComponent<Each_Indifferent>();
    row.isRecicle = false;
    row.MyType = {Row::Record(0, 0, 1, 45.0f)};
    row.TypeMove = {Row::Record(0, 0, 2, 1.0f)};
    rowObject.SetActive(true);
    EXPECT_FLOAT_EQ(row.OldTimeToLive, 10.0f);
    EXPECT_EQ(row.a[0].get(), &rowObject.transform().GetChild(0)->gameObject());
    // Child 1 is left over: TypeMove starts at child 2, not right behind the single MyType record.
    EXPECT_EQ(row.b[0].get(), &rowObject.transform().GetChild(2)->gameObject()) << "TypeMove from child 2 on";
    EXPECT_EQ(row.a[0]->GetComponent<Childr>()->typeOfMove, 1);
    row.Speedy = 1.0f;
    // 12 s is longer than the lifetime of 10, yet the row stays; at 1 unit a second it has gone
    // from 5 to −7.
    f.w.StepSeconds(12.0);
    EXPECT_TRUE(rowObject.activeSelf());
    EXPECT_NEAR(rowObject.transform().position().y, 5.0f - 12.0f, 0.1f);
}

// The authored scene: a marked wave's title flashes its sign and brings an obstacle row; an
// unmarked one does neither.
TEST(WaveTitleEvent, AMarkedWavesTitleFlashesItsSignAndBringsARow) {
    for (int kind : {45, 44}) {
        FormationFixture<> f;
        ImportXML& table = *f.c->thongtinwave;
        GameObject& wave = f.w.Create("Wave");
        GameObject* title = ObjectPool::Spawn(table.Title.get(), &wave.transform(), true);
        ASSERT_TRUE(title);
        ASSERT_TRUE(title->GetComponent<scene::WaveTitleEvent>()) << "the title template carries the event";
        f.w.Create("Spawner", &wave.transform()).SetActive(false);
        // The formation is what ties this wave to its kind, so it must hang under the wave before
        // the title is switched on and stores the number.
        ObjectPool::Spawn(table.typeMoveEnemy[kind].get(), &wave.transform(), true);
        // 1 differs from both kinds, so a title that fails to store its own number is caught.
        f.c->canhbao->SetSoHieuWave(1);  // what the build left: another wave's number
        f.c->typePlay = TypePlay::campaign;
        f.c->difficulty = 0;
        const auto* event = title->GetComponent<scene::WaveTitleEvent>();
        ASSERT_TRUE(event->row);
        GameObject& rowTemplate = *event->row;
        title->SetActive(true);
        f.w.StepSeconds(0.1);
        const bool marked = kind == 45;
        EXPECT_EQ(f.c->canhbao->warningObject->activeSelf(), marked) << kind;
        EXPECT_EQ(f.c->canhbao->sohieu, kind) << "the title stored its own wave's number";
        EXPECT_EQ(ObjectPool::CountSpawned(&rowTemplate), marked ? 1 : 0) << kind;
        f.w.StepSeconds(10.5);
        EXPECT_EQ(ObjectPool::CountSpawned(&rowTemplate), 0) << "the row has gone back";
        for (const auto& line : f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}
