// Sanitizer builds: the system's display libraries (D-Bus, X11, the Mesa driver) keep allocations until exit
// that we do not own. Only frames inside those libraries are excused; our own code's leaks still fail the
// tests. The GL driver is pinned so it stays mapped after SDL lets go of it, or its frames could not be named
// at exit.

#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libgallium\n"
           "leak:libLLVM\nleak:libSDL2\nleak:libglapi\nleak:libGLX.so\nleak:libGLdispatch\n";
}

namespace {
const bool g_pinned = [] {
    for (const char* lib :
         {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libglapi.so.0"})
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    return true;
}();
}  // namespace
