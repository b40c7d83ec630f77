#include "common/TestPilot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "screens/FormSaveMe.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/store/Store.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kFrameF = 1.0f / 60.0f;
// How far the ship may be dragged in one frame, in world units.
constexpr float kMaxStep = 0.22f;
// How far ahead the pilot looks, in seconds, and in how many steps.
constexpr float kHorizon = 0.7f;
// The clearance it keeps from a threat's edge, and how much more per second of guessing.
constexpr float kSafety = 0.15f;
constexpr float kDoubt = 0.4f;
constexpr float kDoubtStraight = 0.2f;
constexpr float kDangerWeight = 1000.0f;
constexpr int kDirections = 16;
// The farthest destination weighed; threats that cannot come this near within the horizon are
// left out.
constexpr float kFarthest = 2.8f;
// The most a threat's course is taken to bend, in world units per second squared.
constexpr float kMaxBend = 12.0f;
// Where the ship waits, in world units from the centre: low on the screen.
constexpr float kHomeY = -3.2f;
constexpr float kLowest = -4.5f;
// An enemy coming down faster than this, in world units per second, is diving or sinking.
constexpr float kSinking = 0.5f;
// How far above the ship its shots start, and about how fast they fly, in world units (per second).
constexpr float kMuzzle = 1.0f;
constexpr float kShotSpeed = 13.0f;

bool Contains(std::string_view text, std::string_view part) {
    auto lower = [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); };
    std::string a(text), b(part);
    std::transform(a.begin(), a.end(), a.begin(), lower);
    std::transform(b.begin(), b.end(), b.begin(), lower);
    return a.find(b) != std::string::npos;
}

bool IsPickup(const GameObject& o) {
    const std::string& t = o.tag();
    if (t == "DuiGa" || t == "battu" || t == "congmang" || t == "congdan" || t == "pow") return true;
    return t.size() == 5 && t.starts_with("type") && t[4] >= '0' && t[4] <= '6';
}

Vector2 CentreOf(const GameObject& element) {
    for (const Transform* t = &element.transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) c->UpdateLayout();
    }
    return RectTransform::Of(const_cast<GameObject&>(element)).worldRect().center();
}

Vector3 Flat(Vector3 v) {
    v.z = 0.0f;
    return v;
}

}  // namespace

void TestPilot::Attach(TestWorld& tw) {
    tw_ = &tw;
    fingerDown_ = false;
    lastSeen_.clear();
    lastSpeed_.clear();
    lastBeam_.clear();
    nextChoice_ = 0.0;
}

// --- Screens -------------------------------------------------------------------------------

Button* TestPilot::Reachable(std::string_view name) {
    std::vector<Button*> buttons;
    (*tw_)->FindAllActive(buttons);
    for (Button* b : buttons) {
        if (b->gameObject().name() != name || !b->enabled() || !b->IsInteractable()) continue;
        if (!b->gameObject().GetComponent<RectTransform>()) continue;
        const Vector2 at = CentreOf(b->gameObject());
        GameObject* hit = (*tw_)->Module<EventSystem>().Raycast(at);
        if (hit && EventSystem::FindHandler<PointerClickHandler>(hit) == &b->gameObject()) return b;
    }
    return nullptr;
}

std::string TestPilot::CoveredBy(std::string_view name) {
    if (Reachable(name)) return "";
    std::vector<Button*> buttons;
    (*tw_)->FindAllActive(buttons);
    for (Button* b : buttons) {
        if (b->gameObject().name() != name || !b->gameObject().GetComponent<RectTransform>()) continue;
        if (!b->IsInteractable()) return "not interactable";
        GameObject* hit = (*tw_)->Module<EventSystem>().Raycast(CentreOf(b->gameObject()));
        return hit ? hit->name() : "nothing";
    }
    return "not shown";
}

std::vector<std::string> TestPilot::ShownButtons() {
    std::vector<Button*> buttons;
    (*tw_)->FindAllActive(buttons);
    std::vector<std::string> names;
    for (Button* b : buttons) names.push_back(b->gameObject().name());
    return names;
}

bool TestPilot::Tap(std::string_view name) {
    Button* b = Reachable(name);
    if (!b) return false;
    TapAt(CentreOf(b->gameObject()));
    return true;
}

bool TestPilot::TapWhenReady(std::string_view name, double seconds) {
    if (!WaitUntil([&] { return Reachable(name) != nullptr; }, seconds)) return false;
    return Tap(name);
}

bool TestPilot::WaitUntil(const std::function<bool()>& done, double seconds) {
    double waited = 0.0;
    double sinceDismiss = 0.0;
    while (!done()) {
        if (waited >= seconds) return false;
        // Give a screen a moment to come up before taking anything for a popup.
        if (sinceDismiss >= 0.5) {
            sinceDismiss = 0.0;
            if (DismissOne()) continue;
        }
        tw_->Step();
        waited += kFrame;
        sinceDismiss += kFrame;
    }
    return true;
}

void TestPilot::TapAt(Vector2 screen) {
    if (fingerDown_) {
        LiftFinger();
        tw_->Step();
    }
    tw_->TouchDown(screen);
    tw_->Step();
    tw_->TouchUp();
    tw_->Step();
}

void TestPilot::TapWorld(const GameObject& object) { TapAt(ScreenOf(object.transform().position())); }

GameObject* TestPilot::Shown(std::string_view name, std::string_view under) {
    for (const auto& o : (*tw_)->objects()) {
        if (o->name() != name || !o->activeInHierarchy()) continue;
        if (under.empty()) return o.get();
        for (const Transform* t = o->transform().parent(); t; t = t->parent())
            if (t->gameObject().name() == under) return o.get();
    }
    return nullptr;
}

bool TestPilot::TapWorld(std::string_view name, std::string_view under) {
    GameObject* o = Shown(name, under);
    if (!o || !Camera::main()) return false;
    TapWorld(*o);
    return true;
}

void TestPilot::PressKey(KeyCode key) {
    tw_->KeyDown(key);
    tw_->Step();
    tw_->KeyUp(key);
    tw_->Step();
}

bool TestPilot::DismissOne() {
    auto kept = [&](const std::string& name) { return std::find(keep.begin(), keep.end(), name) != keep.end(); };
    // An ad stands over everything (the game's clock stopped under it): its close button once
    // its countdown has run, as a player waits for it.
    for (const AdPanel* ad : {(*tw_)->FindModule<AdMediation>() ? &(*tw_)->FindModule<AdMediation>()->panel() : nullptr,
                              (*tw_)->FindModule<AdNetwork>() ? &(*tw_)->FindModule<AdNetwork>()->panel() : nullptr}) {
        if (!ad || !ad->visible()) continue;
        if (ad->remaining() > 0.0) return false;
        const Rect close = AdPanel::CloseButton();
        TapAt({close.x + close.width / 2, close.y + close.height / 2});
        return true;
    }
    // A tutorial hand points at the button to press: the nearest button holding it.
    std::vector<Image*> images;
    (*tw_)->FindAllActive(images);
    for (Image* image : images) {
        if (image->sprite != "hand") continue;
        GameObject* holder = EventSystem::FindHandler<PointerClickHandler>(&image->gameObject());
        if (holder && !kept(holder->name()) && Reachable(holder->name())) {
            TapAt(CentreOf(*holder));
            return true;
        }
    }
    // A popup: the top-most reachable close button, or else its taking or agreeing one.
    auto closes = [](const std::string& name) { return Contains(name, "close"); };
    auto agrees = [](const std::string& name) {
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        return Contains(lower, "claim") || lower == "takeonce" || (lower.size() >= 2 && lower.ends_with("ok")) ||
               lower.starts_with("ok");
    };
    std::vector<Button*> buttons;
    (*tw_)->FindAllActive(buttons);
    for (auto kind : {+closes, +agrees}) {
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            const std::string& name = (*it)->gameObject().name();
            if (!kind(name) || kept(name)) continue;
            if (Reachable(name)) {
                TapAt(CentreOf((*it)->gameObject()));
                return true;
            }
        }
    }
    return false;
}

// --- Battle --------------------------------------------------------------------------------

Vector2 TestPilot::ScreenOf(const Vector3& world) const {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector3 TestPilot::WorldOf(Vector2 screen) const {
    return Flat(Camera::main()->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f)));
}

Vector3 TestPilot::Goal(const Vector3& ship, const std::vector<Vector3>& enemies, const std::vector<Vector3>& targets,
                        const std::vector<Vector3>& pickups) {
    // A pickup within reach below the upper third comes first.
    const Vector3* pickup = nullptr;
    float best = 9.0f;
    for (const Vector3& p : pickups) {
        if (p.y > 2.0f || p.y < -4.6f) continue;
        const float d = (p - ship).sqrMagnitude();
        if (d < best) best = d, pickup = &p;
    }
    if (pickup) return *pickup;

    // Otherwise under one of the enemies, chosen now and then at random.
    const double now = Time::unscaledTime();
    if (now >= nextChoice_) {
        nextChoice_ = now + Random::Range(0.8f, 2.0f);
        targetEnemy_ = Random::Range(0, 1 << 16);
        jitter_ = Random::Range(-0.4f, 0.4f);
    }
    float x = jitter_;
    float y = kHomeY;
    if (!enemies.empty()) {
        // What the ship's shots can hurt; the rest (a boss's armour, a ring's shield) only when
        // nothing else stands.
        const bool armed = !targets.empty();
        std::vector<std::pair<Vector3, float>> row;  // where, and how fast it comes down
        for (size_t i = 0; i < (armed ? targets.size() : enemies.size()); ++i)
            row.emplace_back(armed ? targets[i] : enemies[i], armed ? targetSpeeds_[i].y : enemySpeeds_[i].y);
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
        const Vector3& target = row[static_cast<size_t>(targetEnemy_) % row.size()].first;
        const bool targetSinks = row[static_cast<size_t>(targetEnemy_) % row.size()].second < -kSinking;
        x = target.x + jitter_;
        // Below it, by a clear gap, even when it comes down low; and below any enemy that sweeps
        // across the lower screen, whose line would cross the ship's. Not below one that sinks or
        // dives: it goes on down through wherever the ship waits, and the ship chased to the bottom
        // has nowhere left to go.
        y = targetSinks ? kHomeY : std::min(kHomeY, target.y - 1.6f);
        for (size_t i = 0; i < enemies.size(); ++i) {
            const Vector3& e = enemies[i];
            if (std::fabs(e.x) < 3.5f && e.y > kLowest && e.y < kHomeY + 1.2f && enemySpeeds_[i].y >= -kSinking)
                y = std::min(y, e.y - 1.2f);
        }
        // When every enemy left stands too low for the ship to get under (a group that follows
        // the ship down to the bottom), it waits higher up to draw them up after it.
        bool allTooLow = true, any = false;
        float lure = kHomeY;
        for (const Vector3& e : enemies) {
            if (std::fabs(e.x) > 3.5f || std::fabs(e.y) > 5.0f) continue;
            any = true;
            if (e.y - 1.2f >= kLowest) {
                allTooLow = false;
                break;
            }
            lure = std::max(lure, e.y + 2.2f);
        }
        if (any && allTooLow) y = std::min(lure, -1.0f);
    }
    return {x, std::max(y, kLowest), 0.0f};
}

namespace {

// How far a thing reaches, in world units, from its collider and its object's scale.
float ReachOf(const GameObject& o, float fallback) {
    const Vector3 s = o.transform().lossyScale();
    const float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    if (const auto* c = o.GetComponent<CircleCollider2D>(); c && c->enabled()) return c->radius() * scale;
    if (const auto* b = o.GetComponent<BoxCollider2D>(); b && b->enabled())
        return 0.5f * std::hypot(b->size().x, b->size().y) * 0.85f * scale;
    return fallback;
}

// The nearest the relative path from `a` to `b` comes to the origin.
float SegmentClearance(Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    const float len2 = d.sqrMagnitude();
    float t = len2 > 1e-8f ? -(a.x * d.x + a.y * d.y) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (a + d * t).magnitude();
}

// How far the point `p` stands from the segment from `a` to `b`.
float PointSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    const float len2 = d.sqrMagnitude();
    const float t = len2 > 1e-8f ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (a + d * t - p).magnitude();
}

}  // namespace

// How dangerous a destination is: the ship dragged there at the finger's best speed (arriving one
// frame after the finger), every threat flying on in a straight line at the speed it had, over
// the next kHorizon seconds. The clearance each threat must keep grows with time, since its path
// is a guess; a near miss soon weighs more than one late.
float TestPilot::DangerOf(const Vector3& from, const Vector3& to, float shipReach, const std::vector<Threat>& threats,
                          const std::vector<Beam>& beams, float after) const {
    const Vector3 way = to - from;
    const float length = way.magnitude();
    const Vector3 dir = length > 1e-6f ? way * (1.0f / length) : Vector3();
    const float speed = kMaxStep * 60.0f;
    auto shipAt = [&](float t) { return from + dir * std::min(length, speed * std::max(0.0f, t - kFrameF)); };
    // Frame by frame at first, where the ship covers most of its way, then coarser.
    static constexpr int kFrames[] = {1, 2, 3, 4, 6, 9, 13, 18, 24, 32, 42};
    float danger = 0.0f;
    for (const Threat& th : threats) {
        // Far from the ship's whole way, wherever it flies within the horizon: no danger.
        const float end = after + kHorizon;
        const float roam = th.v.magnitude() * end + th.a.magnitude() * (0.5f * end * end);
        if (SegmentClearance(th.p - from, th.p - (from + way)) > roam + th.r + shipReach + kSafety + kDoubt * end) continue;
        auto where = [&](float t) { return th.p + th.v * t + th.a * (0.5f * t * t); };
        Vector3 prev = where(after) - shipAt(0.0f);
        for (int k : kFrames) {
            const float t = kFrameF * static_cast<float>(k) + after;
            const Vector3 rel = where(t) - shipAt(t - after);
            const float clear = SegmentClearance(prev, rel) - th.r - shipReach;
            // Threading down through a standing grid: a body that stands still is where it is.
            const bool still = threading_ && th.v.magnitude() < 1.5f && th.a.magnitude() < 3.0f;
            const float want = still ? 0.04f + 0.1f * t : kSafety + th.doubt * t;
            if (clear < want) {
                const float short_ = want - clear;
                const float soon = 1.0f - 0.6f * std::min(1.0f, t / kHorizon);
                danger += (clear < 0.0f ? 10.0f : 1.0f) * short_ * short_ * soon;
            }
            prev = rel;
        }
    }
    // A beam kills the moment it touches the ship's outline: it is given a wider berth, as near
    // now as later.
    for (const Beam& b : beams) {
        for (int k : kFrames) {
            const float t = kFrameF * static_cast<float>(k) + after;
            const float clear = PointSegment(shipAt(t - after), b.a + b.va * t, b.b + b.vb * t) - shipReach;
            const float want = 0.25f + 0.3f * t;
            if (clear < want) {
                const float short_ = want - clear;
                danger += (clear < 0.0f ? 10.0f : 1.0f) * short_ * short_;
            }
        }
    }
    return danger;
}

void TestPilot::FlyFrame() {
    Done_GameController* c = Done_GameController::Current;
    PlayerControll* steering = c ? c->playerControll.get() : nullptr;
    GameObject* ship = c && c->player ? c->player.get() : nullptr;
    if (!ship || !steering || !ship->activeInHierarchy() || !steering->iscontrol || !Camera::main()) {
        LiftFinger();
        if (buyRevives && !reckless) BuyRevive();
        tw_->Step();
        return;
    }
    const Vector3 at = Flat(ship->transform().position());
    // The ship was put elsewhere (a new life, an entrance): take hold of it again.
    if (fingerDown_ && (at - lastShip_).magnitude() > 0.05f) LiftFinger();
    if (!fingerDown_) {
        // Press on the ship itself, or beside it when a button is there.
        Vector2 press = ScreenOf(at);
        auto& events = (*tw_)->Module<EventSystem>();
        for (float dy : {0.0f, -0.8f, 0.8f, -1.6f}) {
            press = ScreenOf(at + Vector3(0.0f, dy, 0.0f));
            if (!events.IsPointerOverUi(press)) break;
        }
        tw_->TouchDown(press);
        finger_ = press;
        grab_ = WorldOf(press) - at;
        fingerDown_ = true;
        lastShip_ = at;
        destination_ = at;
        tw_->Step();
        return;
    }

    // One look at the field: enemies, their bullets and rocks, and pickups.
    std::vector<Threat> threats;
    std::vector<Vector3> enemies, targets, pickups, anything;
    enemySpeeds_.clear();
    targetSpeeds_.clear();
    std::map<const void*, Vector3> seenNow, speedNow;
    const float shipReach = ReachOf(*ship, 0.35f);
    // Farther than this a threat cannot meet the ship within the horizon wherever it goes.
    const float reachable = kFarthest + shipReach + kSafety + kDoubt * kHorizon;
    for (const auto& o : (*tw_)->objects()) {
        if (!o->activeInHierarchy()) continue;
        if (IsPickup(*o)) {
            pickups.push_back(Flat(o->transform().position()));
            continue;
        }
        const auto* e = o->GetComponent<Done_DestroyByContact>();
        if (!e || !e->enabled()) continue;
        const Vector3 p = Flat(o->transform().position());
        const bool body = o->CompareTag("Enemy");
        if (std::fabs(p.x) < 3.0f && std::fabs(p.y) < 5.0f) anything.push_back(p);
        seenNow[e] = p;
        Vector3 v, a;
        if (auto seen = lastSeen_.find(e); seen != lastSeen_.end()) v = (p - seen->second) * 60.0f;
        // A pooled thing put somewhere new, not a thing that flew there.
        if (v.magnitude() > 30.0f) v = Vector3();
        if (body) enemies.push_back(p), enemySpeeds_.push_back(v);
        if (body && e->CanTakeDameBecauseEndWaveBoss && e->GetCurrentHealth() < 0.5f * Done_DestroyByContact::kUnkillable &&
            o->GetComponent<Collider2D>() && o->GetComponent<Collider2D>()->enabled()) {
            // Aimed ahead of a body that darts sideways, where it will be when the shots get there.
            const float flight = std::clamp((p.y - at.y - kMuzzle) / kShotSpeed, 0.0f, 0.6f);
            targets.push_back(p + Vector3(std::clamp(v.x * flight, -1.2f, 1.2f), 0.0f, 0.0f));
            targetSpeeds_.push_back(v);
        }
        // How its course bends (a diving or looping body), from its speed the frame before.
        if (auto was = lastSpeed_.find(e); was != lastSpeed_.end() && v.magnitude() > 0.0f) {
            a = (v - was->second) * 60.0f;
            if (a.magnitude() > kMaxBend) a = a * (kMaxBend / a.magnitude());
        }
        speedNow[e] = v;
        const float r = ReachOf(*o, body ? 0.2f : 0.12f);
        // Its path over the horizon, against how far the ship can be by then.
        const Vector3 end = p + v * kHorizon;
        if (SegmentClearance(p - at, end - at) > reachable + r + a.magnitude() * (0.5f * kHorizon * kHorizon)) continue;
        // A thing that flies straight at a steady speed (most bullets) is where its line says; a
        // body that turns is more of a guess.
        const bool straight = lastSpeed_.count(e) && a.magnitude() < 0.5f;
        threats.push_back({p, v, r, a, straight ? kDoubtStraight : kDoubt});
    }
    lastSeen_ = std::move(seenNow);
    lastSpeed_ = std::move(speedNow);
    // Beams: the lines enemies draw (lasers, their warnings, electric links).
    std::vector<Beam> beams;
    {
        std::vector<LineRenderer*> lines;
        (*tw_)->FindAllActive(lines);
        std::map<const void*, std::pair<Vector3, Vector3>> beamsNow;
        for (LineRenderer* line : lines) {
            if (!line->enabled() || line->positionCount() < 2) continue;
            // Only what an enemy draws: the ship's own beams and the map's paths are no threat.
            bool hostile = false;
            for (const Transform* up = &line->transform(); up && !hostile; up = up->parent()) {
                if (&up->gameObject() == ship) break;
                hostile = up->gameObject().GetComponent<Done_DestroyByContact>() != nullptr;
            }
            if (!hostile) continue;
            const Transform& t = line->transform();
            auto point = [&](int i) { return Flat(line->useWorldSpace ? line->GetPosition(i) : t.TransformPoint(line->GetPosition(i))); };
            for (int i = 0; i + 1 < line->positionCount(); ++i) {
                const Vector3 a = point(i), b = point(i + 1);
                if (PointSegment(at, a, b) > reachable) continue;
                const void* key = reinterpret_cast<const char*>(line) + i;
                Vector3 va, vb;
                if (auto was = lastBeam_.find(key); was != lastBeam_.end()) {
                    va = (a - was->second.first) * 60.0f;
                    vb = (b - was->second.second) * 60.0f;
                    if (va.magnitude() > 30.0f) va = Vector3();
                    if (vb.magnitude() > 30.0f) vb = Vector3();
                }
                beamsNow[key] = {a, b};
                beams.push_back({a, b, va, vb});
            }
        }
        lastBeam_ = std::move(beamsNow);
    }

    Vector3 goal = Goal(at, enemies, targets, pickups);
    if (reckless) {
        float nearest = 1e30f;
        for (const Vector3& p : anything)
            if ((p - at).sqrMagnitude() < nearest) nearest = (p - at).sqrMagnitude(), goal = p;
        threats.clear();
        beams.clear();
    }
    // Close under an enemy (a boss's muzzle) an aimed shot comes too soon to dodge, whatever gaps
    // its bullets fanned out lower down leave: the ship keeps a gap below the lowest one above it.
    float ceiling = steering->yMax;
    if (!reckless)
        for (const Vector3& e : enemies)
            if (std::fabs(e.x) < 3.5f && e.y < 5.0f && e.y > at.y) ceiling = std::min(ceiling, e.y - 2.0f);
    ceiling = std::clamp(ceiling, 0.0f, steering->yMax);
    auto inside = [&](Vector3 q) {
        q.x = std::clamp(q.x, steering->xMin, steering->xMax);
        q.y = std::clamp(q.y, steering->yMin, threading_ ? steering->yMax : ceiling);
        return q;
    };
    goal = inside(goal);

    // The berth kept from the side walls. When every enemy left stands within it (the last of a
    // wave along a wall), the ship goes as near the wall as its goal asks: otherwise it never gets
    // under them and the wave never ends.
    float berth = 0.8f;
    if (!reckless) {
        bool nearWallOnly = false;
        for (const Vector3& e : enemies) {
            if (std::fabs(e.y) > 5.0f || std::fabs(e.x) > 3.5f) continue;
            // A little inside the berth: a boss sweeping from wall to wall turns there.
            if (std::min(e.x - steering->xMin, steering->xMax - e.x) >= berth - 0.15f) {
                nearWallOnly = false;
                break;
            }
            nearWallOnly = true;
        }
        if (nearWallOnly) berth = std::clamp(std::min(goal.x - steering->xMin, steering->xMax - goal.x), 0.1f, berth);
    }

    // Above most of the enemies (flown up out of an entrance that swept the lower screen) the
    // ship cannot hit them: it threads its way down past the bodies that stand still.
    int above = 0, inView = 0;
    for (const Vector3& e : enemies) {
        if (std::fabs(e.y) > 5.0f || std::fabs(e.x) > 3.5f) continue;
        ++inView;
        above += e.y < at.y - 0.3f;
    }
    threading_ = !reckless && at.y > -1.5f && 2 * above > inView;
    if (threading_) {
        // A grid whose columns stand closer than the ship is wide leaves a way down only beside
        // it, along the wall it has swayed away from.
        float left = 1e9f, right = -1e9f;
        for (const Vector3& e : enemies)
            if (std::fabs(e.x) < 3.5f && e.y < at.y && e.y > -5.0f) left = std::min(left, e.x), right = std::max(right, e.x);
        if (left <= right) {
            goal.x = left - steering->xMin > steering->xMax - right ? steering->xMin + 0.05f : steering->xMax - 0.05f;
            berth = 0.05f;
        }
    }

    Vector3 best = goal;
    if (!threats.empty() || !beams.empty()) {
        // Destinations around the ship, the goal and the last choice; the safest wins, and among
        // the safe ones the nearest to the goal.
        std::vector<Vector3> options{at, goal, inside(destination_)};
        // Straight down, for a way past the columns of a grid.
        if (threading_)
            for (float drop : {0.8f, 1.25f, 1.9f}) options.push_back(inside(at - Vector3(0.0f, drop, 0.0f)));
        for (float ring : {0.2f, 0.45f, 0.8f, 1.25f, 1.9f, kFarthest})
            for (int k = 0; k < kDirections; ++k) {
                const float angle = 6.2831853f * (static_cast<float>(k) + 0.5f * static_cast<float>(ring > 0.5f)) / kDirections;
                options.push_back(inside(at + Vector3(std::cos(angle) * ring, std::sin(angle) * ring, 0.0f)));
            }
        // A wall or a corner leaves no way out.
        auto cornered = [&](const Vector3& q, float sideBerth) {
            float penalty = 0.0f;
            const float side = std::min(q.x - steering->xMin, steering->xMax - q.x);
            if (side < sideBerth) penalty += (sideBerth - side) * 8.0f;
            if (q.y - steering->yMin < 0.5f) penalty += (0.5f - (q.y - steering->yMin)) * 4.0f;
            if (steering->yMax - q.y < 0.5f) penalty += (0.5f - (steering->yMax - q.y)) * 4.0f;
            return penalty;
        };
        std::vector<float> dangers, scores;
        dangers.reserve(options.size());
        scores.reserve(options.size());
        for (const Vector3& q : options) {
            const float danger = DangerOf(at, q, shipReach, threats, beams) * kDangerWeight;
            dangers.push_back(danger);
            scores.push_back(danger + (goal - q).magnitude() + 0.3f * (q - destination_).magnitude() + cornered(q, berth));
        }
        // The few best are weighed once more by the way on from them: a destination safe for now
        // but with every way out closed (a corner, a gap in a swarm) is a trap.
        std::vector<size_t> order(options.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        constexpr size_t kSecondLook = 6;
        const size_t looked = std::min(kSecondLook, order.size());
        std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(looked), order.end(),
                          [&](size_t a, size_t b) { return scores[a] < scores[b]; });
        const float speed = kMaxStep * 60.0f;
        float bestScore = 1e30f, bestDanger = 0.0f;
        for (size_t n = 0; n < looked; ++n) {
            const size_t i = order[n];
            const Vector3& q = options[i];
            // Stay there, or go on 1.2 units in one of 8 ways, from when the ship gets there.
            const float arrival = std::min(kHorizon, (q - at).magnitude() / speed + kFrameF);
            float way = 1e30f;
            for (int k = -1; k < 8; ++k) {
                const float angle = 6.2831853f * static_cast<float>(k) / 8.0f;
                const Vector3 on = k < 0 ? q : inside(q + Vector3(std::cos(angle), std::sin(angle), 0.0f) * 1.2f);
                way = std::min(way, DangerOf(q, on, shipReach, threats, beams, arrival) * kDangerWeight + cornered(on, berth));
            }
            const float score = scores[i] + 0.5f * way;
            if (score < bestScore) bestScore = score, best = q, bestDanger = dangers[i];
        }
        // Keep to the way chosen unless another is clearly better: turning back and forth
        // between two escapes is how a ship gets caught.
        if (bestDanger > 1.0f && dangers[2] <= bestDanger * 1.2f + 1.0f) best = options[2];
    }
    destination_ = best;
    // The finger moves at most so far in a frame.
    Vector3 step = best - at;
    if (step.magnitude() > kMaxStep) step = step * (kMaxStep / step.magnitude());
    finger_ = ScreenOf(at + step + grab_);
    tw_->TouchMove(finger_);
    tw_->Step();
    lastShip_ = Flat(ship->transform().position());
}

// The revive offer, paid with what the player holds as its pay button shows it (gold for the
// first revive of a level, gems after); never the video.
bool TestPilot::BuyRevive() {
    Done_GameController* c = Done_GameController::Current;
    if (!c || !c->formSaveMe || !c->formSaveMe->gameObject().activeInHierarchy()) return false;
    FormSaveMe& offer = *c->formSaveMe;
    if (!offer.GoldHoiSinh || !offer.anhgemHoiSinh || !Reachable("PayButton")) return false;
    std::string digits;
    for (char ch : offer.GoldHoiSinh->text())
        if (ch >= '0' && ch <= '9') digits += ch;
    if (digits.empty()) return false;
    const long long price = std::atoll(digits.c_str());
    const bool gold = offer.anhgemHoiSinh->sprite == offer.goldImage;
    if (price > Store::GetInt(gold ? "gold" : "gem")) return false;
    Tap("PayButton");
    ++revivesBought;
    return true;
}

bool TestPilot::FlyUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) {
        if (done()) {
            LiftFinger();
            return true;
        }
        FlyFrame();
    }
    // Time is up but the fight goes on: the finger stays on the ship for the next call.
    if (!done()) return false;
    LiftFinger();
    return true;
}

void TestPilot::LiftFinger() {
    if (!fingerDown_) return;
    tw_->TouchUp();
    fingerDown_ = false;
}

std::string TestPilot::Errors() const {
    std::string errors;
    for (const auto& line : tw_->log())
        if (line.level == LogLevel::Error) errors += line.text + "\n";
    return errors;
}

}  // namespace testing_support
