/*
 * Translates SDL events into calls on the world and its input module. Mouse positions pass through
 * the stored letterbox, so the size has to be set before pointer events mean anything and again
 * after a resize. One flag remembers whether the finger is down; button, motion and focus handling
 * share it, so that a touch down is later matched by one touch up.
 */
#include "platform/window/EventMapper.h"

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace platform {

void EventMapper::SetWindowSize(int w, int h, int lw, int lh) { box_ = Letterbox::Fit(w, h, lw, lh); }

std::optional<KeyCode> EventMapper::MapKey(SDL_Keycode k) {
    // The three range mappings add an offset to the first code, so KeyCode has to keep its
    // letters, digits and function keys consecutive and in SDL's order. SDLK_c, for instance, is A
    // plus 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return std::nullopt;
    }
}

void EventMapper::Focus(World& world, bool focused) {
    if (!focused && fingerDown_) {
        // The button-up may never come once the window has lost the mouse.
        world.Module<InputSystem>().QueueTouchUp(0);
        fingerDown_ = false;
    }
    // Acts only on a change: minimising can bring both a minimised and a focus-lost event, and the
    // second finds the world already paused.
    if (world.paused() == focused) world.AppPause(!focused);
}

void EventMapper::Apply(const SDL_Event& e, World& world) {
    auto& input = world.Module<InputSystem>();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
            fingerDown_ = true;
            input.QueueTouchDown(0, box_.ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION: {
            Vector2 p = box_.ToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // With the button held, motion is a drag of finger 0; otherwise it just moves the
            // pointer.
            if (fingerDown_) input.QueueTouchMove(0, p);
            else input.SetMousePosition(p);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !fingerDown_) break;
            fingerDown_ = false;
            // The move goes first so that the touch ends at the release point, even when no motion
            // event reported it.
            input.QueueTouchMove(0, box_.ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            input.QueueTouchUp(0);
            break;
        case SDL_KEYDOWN:
            // A held key makes SDL send repeated key-downs; only the first is passed on.
            if (e.key.repeat) break;
            if (auto k = MapKey(e.key.keysym.sym)) input.QueueKeyDown(*k);
            break;
        case SDL_KEYUP:
            if (auto k = MapKey(e.key.keysym.sym)) input.QueueKeyUp(*k);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: Focus(world, false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: Focus(world, true); break;
                case SDL_WINDOWEVENT_CLOSE: world.RequestQuit(0); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Only the window side changes here; the logical size is carried over from the
                    // current box.
                    SetWindowSize(e.window.data1, e.window.data2, box_.logicalWidth, box_.logicalHeight);
                    break;
                default: break;
            }
            break;
        case SDL_QUIT: world.RequestQuit(0); break;
        default: break;
    }
}

}  // namespace platform
