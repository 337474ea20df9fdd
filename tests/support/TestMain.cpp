// The main of every test binary: gtest, with the error-line listener on.

#include "support/ErrorLineListener.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/reflect/DeferredRegistration.h"
#include "engine/render/SpriteLibrary.h"

int main(int argc, char** argv) {
    // GL tests compile their shaders afresh: a shader cache left in the home folder by earlier runs changes
    // which driver code runs, and with some of its states the leak checker crashed scanning thread storage
    // at the end of the GL window tests.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // The type and enumeration registries are built here, before any test listens for error lines, as the
    // program builds them at its first lookup: a registration's complaint belongs to no test.
    vk::detail::DeferredRegistration::RunQueued();
    vk::test::ErrorLineListener::Install();
    // Sprite sheets come from the source tree, as the program finds them beside itself.
    vk::SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
    return RUN_ALL_TESTS();
}
