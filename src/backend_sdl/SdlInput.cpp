/*
 * Turns SDL events into the engine's input events and shows the cursor the game asks for.
 * HandleEvent translates each event as it arrives, converting keys, buttons and positions through
 * the helpers here, and appends the result to a pending list. Poll hands that list over in arrival
 * order and empties it. Finger ids are kept between events so that one touch has the same id from
 * begin to end. ApplyCursor works apart from the events and owns the SDL cursor it creates.
 */
#include "backend_sdl/SdlInput.h"

#include <SDL.h>

#include <utility>

#include "engine/base/Log.h"

namespace vk {
namespace {

struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Keys whose SDL code differs from ours; printable ASCII keys share their codes.
constexpr KeyPair kKeys[] = {
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},
    {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},
    {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},
    {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},
    {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_AC_BACK, KeyCode::Escape},  // a phone's back key
};

// The table is searched first, then the ASCII range is passed through unchanged: SDLK_a is 97 and
// becomes the key code 97. Anything else gives None, which HandleEvent drops.
KeyCode Translate(SDL_Keycode sdl) {
    for (const auto& k : kKeys)
        if (k.sdl == sdl) return k.key;
    // SDL uses the ASCII codes for the printable keys, Backspace, Tab, Return, Escape and Delete, as we do.
    if (sdl > 0 && sdl < 128) return static_cast<KeyCode>(sdl);
    return KeyCode::None;
}

// SDL numbers the buttons left 1, middle 2, right 3, while the engine has left 0, right 1, middle
// 2, so subtracting one would swap the last two. Other buttons give -1 and are ignored.
int Button(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

SdlInput::SdlInput() = default;

SdlInput::~SdlInput() {
    if (_cursor) SDL_FreeCursor(_cursor);
}

// A mapper, once set, replaces the whole calculation. Otherwise the point is scaled from window
// units to drawable pixels, which differ on high-density displays, and y is flipped. In an 800 x
// 600 window with a 1600 x 1200 drawable, (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Vector2 SdlInput::WindowPointToPixels(SDL_Window* window, float x, float y) const {
    if (_mapper) return _mapper(x, y);
    if (!window) window = SDL_GetMouseFocus();
    if (!window) return {x, y};
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    float sx = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.f;
    float sy = h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.f;
    // The game counts pixels from the bottom-left corner.
    return {x * sx, static_cast<float>(ph) - y * sy};
}

// Gives SDL's 64-bit finger ids small numbers, counting up from 0 and not reusing them after a
// finger lifts. Only a finger-down passes `create`; a move or lift of an unknown finger gets -1
// and is dropped, so no touch appears without a beginning.
int SdlInput::FingerId(std::int64_t sdlFinger, bool create) {
    auto it = _fingers.find(sdlFinger);
    if (it != _fingers.end()) return it->second;
    if (!create) return -1;
    int id = _nextFinger++;
    _fingers.emplace(sdlFinger, id);
    return id;
}

void SdlInput::HandleEvent(const SDL_Event& e) {
    using K = InputEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEMOTION: {
            auto ev = InputEvent::PointerMove(WindowPointToPixels(SDL_GetWindowFromID(e.motion.windowID),
                                                                  static_cast<float>(e.motion.x),
                                                                  static_cast<float>(e.motion.y)));
            // SDL also makes mouse events out of touches, under this special mouse id. The flag
            // lets the receiver tell them from a real mouse, as the same finger arrives as a touch
            // event too.
            ev.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
            _pending.push_back(ev);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = Button(e.button.button);
            if (b < 0) break;
            auto ev = InputEvent::Button(
                b, e.type == SDL_MOUSEBUTTONDOWN,
                WindowPointToPixels(SDL_GetWindowFromID(e.button.windowID), static_cast<float>(e.button.x),
                                    static_cast<float>(e.button.y)));
            ev.fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
            _pending.push_back(ev);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // With flipped (natural) scrolling SDL reports the values reversed; multiplying by -1
            // restores the usual direction, so 1 and a flipped -1 both arrive as 1.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            _pending.push_back(InputEvent::Wheel({e.wheel.preciseX * dir, e.wheel.preciseY * dir}));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = Translate(e.key.keysym.sym);
            if (key != KeyCode::None) _pending.push_back(InputEvent::KeyChange(key, e.type == SDL_KEYDOWN));
            break;
        }
        case SDL_TEXTINPUT:
            _pending.push_back(InputEvent::TextTyped(e.text.text));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID);
            if (!window) window = SDL_GetMouseFocus();
            int w = 0, h = 0;
            if (window) SDL_GL_GetDrawableSize(window, &w, &h);
            // Finger positions come normalised to the window.
            Vector2 p{e.tfinger.x * static_cast<float>(w), (1.f - e.tfinger.y) * static_cast<float>(h)};
            int id = FingerId(static_cast<std::int64_t>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            K kind = e.type == SDL_FINGERDOWN ? K::TouchBegin
                     : e.type == SDL_FINGERUP ? K::TouchEnd
                                              : K::TouchMove;
            _pending.push_back(InputEvent::TouchChange(kind, id, p));
            // Erased only after the end event has taken its id. If SDL uses the same finger id
            // again, the next touch counts as a new one.
            if (e.type == SDL_FINGERUP) _fingers.erase(static_cast<std::int64_t>(e.tfinger.fingerId));
            break;
        }
        case SDL_SENSORUPDATE: {
            SDL_Sensor* sensor = SDL_SensorFromInstanceID(e.sensor.which);
            // Other sensors, such as a gyroscope, send the same event type with data in other
            // units, so only the accelerometer passes.
            if (!sensor || SDL_SensorGetType(sensor) != SDL_SENSOR_ACCEL) break;
            // SDL reports m/s^2 with gravity included; the game reads g.
            constexpr float g = SDL_STANDARD_GRAVITY;
            _pending.push_back(
                InputEvent::Tilt({e.sensor.data[0] / g, e.sensor.data[1] / g, e.sensor.data[2] / g}));
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                InputEvent lost;
                lost.kind = K::FocusLost;
                _pending.push_back(lost);
            }
            break;
        default:
            break;
    }
}

// Appends to `out` without clearing it, so events already there stay in front.
void SdlInput::Poll(std::vector<InputEvent>& out) {
    for (auto& e : _pending) out.push_back(std::move(e));
    _pending.clear();
}

// Chooses between three cases: usable pixels make a colour cursor, a named image without them gets
// the system's hand, and a default image leaves `next` null for SDL's default cursor.
void SdlInput::ApplyCursor(const CursorState& cursor) {
    SDL_Cursor* next = nullptr;
    // Four bytes per pixel are required, so a 32 x 32 image needs at least 4096. A shorter buffer
    // must not reach SDL, which would read past its end.
    if (!cursor.image.rgba.empty() && cursor.image.width > 0 && cursor.image.height > 0 &&
        cursor.image.rgba.size() >= static_cast<std::size_t>(cursor.image.width) * cursor.image.height * 4) {
        // The surface borrows the pixels and does not copy them, so they must outlive it; here it
        // is freed as soon as the cursor has been made. The const_cast is needed only because
        // SDL's parameter is not const.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(cursor.image.rgba.data()), cursor.image.width, cursor.image.height, 32,
            cursor.image.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            next = SDL_CreateColorCursor(surface, static_cast<int>(cursor.hotSpot.x),
                                         static_cast<int>(cursor.hotSpot.y));
            SDL_FreeSurface(surface);
        }
        if (!next) Log::Warning("The cursor '{}' cannot be shown: {}", cursor.image.name, SDL_GetError());
    } else if (!cursor.image.IsDefault()) {
        // A named picture without pixels: the system's hand is the closest stand-in.
        next = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    }
    // The new cursor is set before the old one is freed, so the one in use is not destroyed.
    // `_cursor` stays null for the default cursor, which belongs to SDL and must not be freed
    // here.
    SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
    if (_cursor) SDL_FreeCursor(_cursor);
    _cursor = next;
}

}  // namespace vk
