#pragma once
// Sizes its own rect to the minimum or preferred size of the layout elements on it (a list's content growing
// with its rows, a label growing with its text).

#include "engine/object/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace vk {

class ContentSizeFitter : public Component, public ILayoutController, public ILayoutInputs {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    std::uint64_t LayoutInputsHash() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
};

}  // namespace vk
