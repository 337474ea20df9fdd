#pragma once
// The desktop window. Opening fails (with a reason) when there is no display, so the program can run headless.

#include <memory>
#include <string>

namespace vk {

class SdlWindow {
public:
    // Null, with `reason` filled in, when no window can be opened.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string& reason);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles window events; false once the player closed the window.
    bool PumpEvents();
    void Present();
    // Seconds since the previous call.
    double FrameDelta();

    struct Impl;
    explicit SdlWindow(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace vk
