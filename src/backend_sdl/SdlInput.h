#pragma once
// Input from the SDL window: mouse, touch, keyboard, text and the accelerometer, translated into the engine's
// raw input events; and the cursor picture the game asks for. The main loop hands every event it pumps to
// HandleEvent; the input system polls the collected events at the start of the next frame.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/input/InputSource.h"

union SDL_Event;
struct SDL_Cursor;
struct SDL_Window;

namespace vk {

class SdlInput final : public InputSource {
public:
    SdlInput();
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void HandleEvent(const SDL_Event& e);
    // Maps a window point (SDL's top-left logical coordinates) to game screen pixels (bottom-left origin);
    // the window sets this so letterboxing bars are taken off. Without it, drawable pixels are used.
    void SetPointMapper(std::function<Vector2(float x, float y)> mapper) { _mapper = std::move(mapper); }

    void Poll(std::vector<InputEvent>& out) override;
    void ApplyCursor(const CursorState& cursor) override;

private:
    Vector2 WindowPointToPixels(SDL_Window* window, float x, float y) const;
    int FingerId(std::int64_t sdlFinger, bool create);

    std::vector<InputEvent> _pending;
    std::unordered_map<std::int64_t, int> _fingers;
    int _nextFinger = 0;
    SDL_Cursor* _cursor = nullptr;
    std::function<Vector2(float, float)> _mapper;
};

}  // namespace vk
