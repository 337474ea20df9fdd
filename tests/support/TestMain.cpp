// The main of every test binary: gtest, with the error-line listener on.

#include "support/ErrorLineListener.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    vk::test::ErrorLineListener::Install();
    // Sprite sheets come from the source tree, as the program finds them beside itself.
    vk::SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
    return RUN_ALL_TESTS();
}
