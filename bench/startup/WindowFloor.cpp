// The least a windowed start of the game can cost: an SDL window with the same OpenGL 3.3 core context the
// game asks for, the two font families it shows first (found through fontconfig, opened by FreeType), and one
// cleared frame presented. The start-up script runs it beside `varkona --frames 1`.

#include <SDL.h>
#include <epoxy/gl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <string>

namespace {

// Asks fontconfig for the nearest match to the family and returns that font's file path. A family
// that is not installed usually still gives a file, that of a substitute; the path stays empty
// when nothing matches or the match names no file.
std::string FontFile(FcConfig* config, const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    // FcFontMatch expects a pattern that has been through both substitutions: first the configured
    // rules, then the defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    std::string file;
    FcChar8* name = nullptr;
    // The name points into the found pattern's own memory, so it is copied before that pattern is
    // destroyed.
    if (found && FcPatternGetString(found, FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    if (found) FcPatternDestroy(found);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the context null as well, so the one check below covers both
    // failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no GL context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);

    FcConfig* config = FcInitLoadConfigAndFonts();
    FT_Library freetype = nullptr;
    FT_Init_FreeType(&freetype);
    FT_Face faces[2] = {nullptr, nullptr};
    const char* families[2] = {"Noto Sans", "Noto Naskh Arabic"};
    for (int i = 0; i < 2; ++i) {
        std::string file = FontFile(config, families[i]);
        // FreeType is asked only when there is a path; index 0 opens the first face in the file.
        if (file.empty() || FT_New_Face(freetype, file.c_str(), 0, &faces[i]) != 0) {
            std::fprintf(stderr, "font %s not found\n", families[i]);
            return 1;
        }
    }

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glClearColor(0.12f, 0.13f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(window);

    // Faces go before the library, which would free them itself and leave these pointers dangling.
    for (FT_Face face : faces) FT_Done_Face(face);
    FT_Done_FreeType(freetype);
    FcConfigDestroy(config);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
