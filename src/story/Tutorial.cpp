#include "story/Tutorial.h"

namespace vk {

VK_TYPE(Tutorial, Component, _fadingTime, _cursorAnimTime);

}  // namespace vk
