#include "backend_sdl/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace vk {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Uint64 lastCounter = 0;
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string& reason) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        reason = SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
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
    return std::make_unique<SdlWindow>(std::move(impl));
}

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlWindow::~SdlWindow() {
    if (!_impl) return;
    if (_impl->context) SDL_GL_DeleteContext(_impl->context);
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    SDL_Quit();
}

bool SdlWindow::PumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) open = false;
    return open;
}

void SdlWindow::Present() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(0.12f, 0.13f, 0.12f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(_impl->window);
}

double SdlWindow::FrameDelta() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - _impl->lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    _impl->lastCounter = now;
    return dt;
}

}  // namespace vk
