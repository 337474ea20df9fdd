#pragma once
// The one font library and text layout that world text and the renderer share. Made on first use and kept for
// the process: fontconfig start-up costs tens of milliseconds and the installed faces do not change during a
// run, while font ids must mean the same face to the layout that places a glyph and the backend that draws
// it. Main thread only.

#include <cstdint>

#include "engine/text/FontLibrary.h"
#include "engine/text/FontSettings.h"
#include "engine/text/TextLayout.h"

namespace vk {

class TextFonts {
public:
    static FontLibrary& Library();
    static TextLayout& Layout();
    // Replaces the library with one over these families (the data layer calls it once its settings are
    // read). Laid-out texts see the new generation and lay themselves out again.
    static void Configure(FontSettings settings);
    // Bumped by every Configure; font ids of an older generation must not be used.
    static std::uint64_t Generation();
};

}  // namespace vk
