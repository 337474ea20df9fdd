#include "engine/text/TextFonts.h"

#include <memory>

namespace vk {
namespace {

struct Shared {
    std::unique_ptr<FontLibrary> library;
    std::unique_ptr<TextLayout> layout;
    std::uint64_t generation = 1;
};

// The generation alone, without starting fontconfig: a frame that shows no text asks for it too.
Shared& Unopened() {
    static Shared shared;
    return shared;
}

Shared& State() {
    Shared& shared = Unopened();
    if (!shared.library) {
        shared.library = std::make_unique<FontLibrary>();
        shared.layout = std::make_unique<TextLayout>(*shared.library);
    }
    return shared;
}

}  // namespace

FontLibrary& TextFonts::Library() {
    return *State().library;
}

TextLayout& TextFonts::Layout() {
    return *State().layout;
}

void TextFonts::Configure(FontSettings settings) {
    Shared& s = State();
    // The layout holds the library, so it goes first.
    s.layout.reset();
    s.library = std::make_unique<FontLibrary>(std::move(settings));
    s.layout = std::make_unique<TextLayout>(*s.library);
    ++s.generation;
}

std::uint64_t TextFonts::Generation() {
    return Unopened().generation;
}

}  // namespace vk
