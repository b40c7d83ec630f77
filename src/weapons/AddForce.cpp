/*
 * Pushes the coin in a random direction on every activation, so a reused coin is launched again
 * without extra calls. OnCreate fetches the screen factor and any component not already assigned;
 * SetAnh then turns a kind into picture, value and size.
 */
#include "weapons/AddForce.h"

#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

void AddForce::OnCreate() {
    heSoManHinh = Done_GameController::heSoTiLeManHinh;
    if (!myRigibody) myRigibody = GetComponent<Rigidbody2D>();
    if (!myImage) myImage = GetComponent<SpriteRenderer>();
}

void AddForce::OnActivate() { Add(); }

void AddForce::Add() {
    if (!myRigibody) return;
    // Sideways to either side but never downwards: with heso at 1000 the force lies between -800
    // and 800 across and between 0 and 1500 up.
    const float r1 = Random::Range(-0.8f, 0.8f);
    const float r2 = Random::Range(0.0f, 1.5f);
    // Spread over one physics step, not an instant change of speed.
    myRigibody->AddForce(Vector2(r1 * heso, r2 * heso), ForceMode2D::Force);
}

void AddForce::OnCollisionEnter(const Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("XoaDuiGa")) ObjectPool::Recycle(&gameObject());
}

void AddForce::SetAnh(int thutu) {
    if (thutu < 0 || thutu >= static_cast<int>(ga.size())) {
        Log::Warning("AddForce: coin kind ", thutu, " on ", gameObject().name(), " is not 0..2; using 0");
        thutu = 0;
    }
    if (myImage) myImage->sprite = ga[static_cast<size_t>(thutu)];
    // Kind 2 shows the third picture and is worth 3 coins.
    sotien = thutu + 1;
    const float s = heSoManHinh * ratio;
    transform().SetLocalScale(Vector3(s, s, s));
}
