/*
 * SpawBorder sets a pooled row's life and speed, builds its pieces from two record lists, and
 * starts the countdown. Other rows are built on activation from children already present. Every
 * frame moves the row down, and once a started row's time is up its pieces and then the row itself
 * go back to the pool.
 */
#include "enemies/Each_Indifferent.h"

#include "enemies/Childr.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

void Each_Indifferent::SpawBorder(float FireRate) {
    // Written as a negation so that NaN is turned away as well.
    if (!(FireRate > 0.0f)) {
        // A rate of 0 would make the row fall at an endless speed.
        Log::Warning("Obstacle row ", gameObject().name(), ": rate ", FireRate, " is not above 0; no row is started");
        return;
    }
    OldTimeToLive = 5.0f * FireRate;
    // With FireRate 2 the row lives 10 s and falls 2 units per second, 20 units in all.
    Speedy = 4.0f / FireRate;
    Build(MyType, a, 0, "MyType");
    Build(TypeMove, b, 2, "TypeMove");
    running_ = true;
}

void Each_Indifferent::OnActivate() {
    // A row reused from the pool must not count down before SpawBorder starts it.
    running_ = false;
    if (isRecicle) return;
    OldTimeToLive = 10.0f;
    Build(MyType, a, 0, "MyType");
    // In a row with standing pieces, these records apply from the third child on.
    Build(TypeMove, b, 2, "TypeMove");
}

void Each_Indifferent::Build(const std::vector<Type_Move_Indifferent>& records, std::array<Ref<GameObject>, kSlots>& into,
                             int firstChild, const char* list) {
    int n = static_cast<int>(records.size());
    if (n > kSlots) {
        Log::Warning("Obstacle row ", gameObject().name(), " (template ", Border ? Border->name() : std::string("none"),
                     "): ", list, " holds ", n, " pieces, only the first ", kSlots, " are built");
        // The slot arrays have a fixed size, so further records must not be indexed.
        n = kSlots;
    }
    Transform& row = transform();
    for (int i = 0; i < n; ++i) {
        const Type_Move_Indifferent& r = records[i];
        GameObject* piece = nullptr;
        if (isRecicle) {
            // The record's offset is added to the row's world x and y, and z is set to 0.
            const Vector3 at(row.position().x + r.Trans.x, row.position().y + r.Trans.y, 0.0f);
            piece = ObjectPool::Spawn(Border.get(), at, Quaternion::Euler(r.Euler));
        } else if (firstChild + i < row.childCount()) {
            piece = &row.GetChild(firstChild + i)->gameObject();
        }
        // Stored even when null, so the slot does not keep a piece from an earlier build.
        into[i] = piece;
        if (!piece) continue;
        if (auto* sprite = piece->GetComponent<SpriteRenderer>()) sprite->sprite = r.sprite;
        if (auto* motion = piece->GetComponent<Childr>()) motion->TurnOnRotate(r.Type, r.Speed);
        piece->transform().SetLocalScale(r.Scale);
        piece->transform().SetParent(&row, true);
    }
}

void Each_Indifferent::OnFrame() {
    const float dt = Time::deltaTime();
    Vector3 p = transform().position();
    p.y -= Speedy * dt;
    transform().SetPosition(p);
    if (!isRecicle || !running_) return;
    OldTimeToLive -= dt;
    if (OldTimeToLive > 0.0f) return;
    // Cleared before the recycling, so the countdown cannot run out twice for one start.
    running_ = false;
    // Pieces go first, while they are still children of the row; each returns to the pool
    // separately.
    RecycleAll();
    ObjectPool::Recycle(&gameObject());
}

void Each_Indifferent::RecycleAll() {
    for (auto* slots : {&a, &b})
        for (auto& piece : *slots) {
            // A piece that now has another parent is no longer this row's to return; its slot is
            // merely cleared.
            if (piece && piece->transform().parent() == &transform()) ObjectPool::Recycle(piece.get());
            piece = nullptr;
        }
}
