#pragma once
// The look of a player-story person draws his designed face through this, on a component of the look
// template. Nothing implements it yet: a look without one keeps its plain face.

#include <memory>

namespace vk {

struct FaceInfoSaveData;

class ICharParentWorld3DRenderer {
public:
    virtual ~ICharParentWorld3DRenderer() = default;
    // Shows the face's parts on the look's part renderers and scales the look uniformly.
    virtual void Init(std::shared_ptr<const FaceInfoSaveData> faceInfo, float scaleFactor) = 0;
};

}  // namespace vk
