#pragma once
// The profile figures of the side window: per body family a list of figures, each with its walk animation,
// its scales and the front-look hair sprites it fits; and the figures of scripted looks.

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "papers/CustomApearnceType.h"

namespace vk {

struct SideViewData {
    bool IsCustom = false;
    ::vk::CustomApearnceType CustomApearnceType{};
    std::string Sprite;  // sprite id of the profile figure
    Ref<::vk::AnimatorController> AnimatorController;
    Vector3 FirstScale{0.98f, 0.98f, 0.98f};
    Vector3 FinalScale{1.15f, 1.15f, 1.15f};
    std::vector<std::string> MatchSpriteList;  // hair sprite ids of the front look
};

class SideViewDataContainer : public Asset {
public:
    std::vector<SideViewData> NormalMaleList;
    std::vector<SideViewData> FatMaleList;
    std::vector<SideViewData> FemaleList;
    std::vector<SideViewData> customList;
};

}  // namespace vk
