#pragma once
// The desktop window. Opening fails (with a reason) when there is no display, so the program can run
// headless. The game keeps its aspect: the drawing area is the largest centred rectangle of that aspect
// (letterboxed), measured in drawable pixels so high-DPI screens get full resolution, and measured again
// whenever the surface changes size. F11 and Alt+Enter toggle full screen; leaving it restores the window's
// earlier size.

#include <functional>
#include <memory>
#include <string>

namespace vk {

struct PixelArea;
}  // namespace vk

union SDL_Event;

namespace vk {

class SdlWindow {
public:
    // Null, with `reason` filled in, when no window can be opened. `aspect` is the game's width over height.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           std::string& reason, float aspect = 16.f / 9.f);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles window events (resize, full-screen keys) and hands each event to `onEvent` (input);
    // false once the player closed the window.
    bool PumpEvents(const std::function<void(const SDL_Event&)>& onEvent = {});
    void Present();
    // Seconds since the previous call.
    double FrameDelta();

    void SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    // The whole drawable surface, pixels.
    void DrawableSize(int& width, int& height) const;
    // The window's size in the display's logical units.
    void WindowSize(int& width, int& height) const;
    // The letterboxed game area inside it, pixels from the bottom-left corner.
    PixelArea GameArea() const;
    // A window point (SDL's top-left logical coordinates) as a game screen point (pixels from the game area's
    // bottom-left corner); points in the bars land outside 0..width.
    void WindowToGamePoint(float x, float y, float& gameX, float& gameY) const;

    struct Impl;
    explicit SdlWindow(std::unique_ptr<Impl> impl);

private:
    void UpdateGameArea();
    std::unique_ptr<Impl> _impl;
};

}  // namespace vk
