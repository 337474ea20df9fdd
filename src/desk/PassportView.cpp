#include "desk/PassportView.h"

namespace vk {

VK_TYPE(PassportView, Component, BgMesh);

}  // namespace vk
