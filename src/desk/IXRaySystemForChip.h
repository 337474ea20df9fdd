#pragma once
// The chip scanner's button as the booth controls slide it in and out. The desk's chip scanner implements it.

namespace vk {

class IXRaySystemForChip {
public:
    virtual ~IXRaySystemForChip() = default;
    virtual void ShowXRayBtnForChip() = 0;
    virtual void HideXRayBtnForChip() = 0;
};

}  // namespace vk
