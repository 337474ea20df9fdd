/*
 * Keeps one SDL window with an OpenGL 3.3 core context and the centred rectangle of fixed aspect
 * in which the game is drawn. Open brings up SDL, the window and the context in that order, and
 * the destructor releases them in reverse. UpdateGameArea is the one writer of the rectangle and
 * also passes its size to Screen. It runs on opening, on size and display events, after a
 * full-screen switch and when PumpEvents finds the surface changed, so GameArea and
 * WindowToGamePoint are as fresh as the last of these.
 */
#include "backend_sdl/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"

namespace vk {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // FrameDelta measures from this reading; Open seeds it so that the first delta counts from the
    // opening.
    Uint64 lastCounter = 0;
    float aspect = 16.f / 9.f;
    PixelArea game;
    int drawableW = 0, drawableH = 0;  // the surface the game area was measured on
    // Zero until the first switch to full screen, which SetFullscreen takes as no size to restore.
    int windowedW = 0, windowedH = 0;  // the window's size before it went full screen
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           std::string& reason, float aspect) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        reason = SDL_GetError();
        return nullptr;
    }
    // These must be set before the window is created, because SDL chooses the pixel format from
    // them at that point.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* w =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        // The error text is copied before the clean-up, since later SDL calls may replace it.
        reason = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        reason = SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_Quit();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    auto impl = std::make_unique<Impl>();
    impl->window = w;
    impl->context = ctx;
    impl->lastCounter = SDL_GetPerformanceCounter();
    // The aspect is a divisor in UpdateGameArea, so zero or a negative value becomes 16:9.
    impl->aspect = aspect > 0 ? aspect : 16.f / 9.f;
    auto win = std::make_unique<SdlWindow>(std::move(impl));
    win->UpdateGameArea();
    return win;
}

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlWindow::~SdlWindow() {
    if (!_impl) return;
    // The context goes before the window it was created for, and SDL_Quit comes last because it
    // ends every SDL subsystem.
    if (_impl->context) SDL_GL_DeleteContext(_impl->context);
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    SDL_Quit();
}

void SdlWindow::UpdateGameArea() {
    int w = 0, h = 0;
    DrawableSize(w, h);
    // The raw size is stored before the clamp to 1, because PumpEvents compares it with another
    // raw size; a clamped 0 would look like a change on each call.
    _impl->drawableW = w;
    _impl->drawableH = h;
    w = std::max(w, 1);
    h = std::max(h, 1);
    PixelArea a;
    // A surface wider than the aspect gets bars left and right, otherwise above and below. At
    // 16:9, 2560x1080 gives a 1920x1080 area at x = 320, and 1280x1024 gives 1280x720 at y = 152.
    if (static_cast<float>(w) / static_cast<float>(h) > _impl->aspect) {
        a.height = h;
        a.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * _impl->aspect)));
    } else {
        a.width = w;
        a.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / _impl->aspect)));
    }
    a.x = (w - a.width) / 2;
    a.y = (h - a.height) / 2;
    _impl->game = a;
    float ddpi = 96;
    int display = SDL_GetWindowDisplayIndex(_impl->window);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 96;
    Screen::SetSize(a.width, a.height, ddpi);
}

bool SdlWindow::PumpEvents(const std::function<void(const SDL_Event&)>& onEvent) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // The callback sees the event before the window acts on it, so during a resize event
        // GameArea still holds the old rectangle.
        if (onEvent) onEvent(e);
        if (e.type == SDL_QUIT) {
            // The loop goes on after a quit, so the events queued behind it are still handed out.
            open = false;
        } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                 e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            UpdateGameArea();
        } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            bool altEnter = (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                            (e.key.keysym.mod & KMOD_ALT);
            if (e.key.keysym.sym == SDLK_F11 || altEnter) SetFullscreen(!fullscreen());
        }
    }
    // The surface can change size without an event reaching us yet (a switch to or from full screen is
    // applied by the display server later): the game area follows the surface it is drawn on.
    int w = 0, h = 0;
    DrawableSize(w, h);
    if (w != _impl->drawableW || h != _impl->drawableH) UpdateGameArea();
    return open;
}

void SdlWindow::SetFullscreen(bool on) {
    if (on == fullscreen()) return;
    // Read before the switch, since afterwards the window reports its full-screen size.
    if (on) SDL_GetWindowSize(_impl->window, &_impl->windowedW, &_impl->windowedH);
    if (SDL_SetWindowFullscreen(_impl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Full screen cannot be switched: {}", SDL_GetError());
    // Back in a window, it takes the size it had before (without a window manager nobody else restores it).
    if (!on && _impl->windowedW > 0 && _impl->windowedH > 0)
        SDL_SetWindowSize(_impl->window, _impl->windowedW, _impl->windowedH);
    UpdateGameArea();
}

void SdlWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(_impl->window, &width, &height);
}

bool SdlWindow::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so either kind of
    // full screen counts.
    return (SDL_GetWindowFlags(_impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(_impl->window, &width, &height);
}

PixelArea SdlWindow::GameArea() const {
    return _impl->game;
}

void SdlWindow::WindowToGamePoint(float x, float y, float& gameX, float& gameY) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(_impl->window, &ww, &wh);
    DrawableSize(dw, dh);
    // The scale turns logical units into drawable pixels, and y is flipped because SDL counts from
    // the top. With a 1280x720 window on a 2560x1440 surface and no bars, the point (640, 180)
    // becomes (1280, 1080).
    float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
    const PixelArea& a = _impl->game;
    gameX = x * sx - static_cast<float>(a.x);
    gameY = static_cast<float>(dh) - y * sy - static_cast<float>(a.y);
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(_impl->window);
}

double SdlWindow::FrameDelta() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt =
        static_cast<double>(now - _impl->lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    _impl->lastCounter = now;
    return dt;
}

}  // namespace vk
