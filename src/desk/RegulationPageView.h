#pragma once
// One page of the regulation letter on the desk and its text sections; the interrogation room's training
// paper draws its pages with the same view.

#include <string>
#include <vector>

#include "desk/RegulationPageData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class IntVariable;
class TextLabel;

class SectionView : public Component {
    VK_REFLECTABLE;

public:
    SectionView() = default;
    SectionView(const SectionView&) = default;

    // Both texts into the pair the flags select, each only where that text component exists.
    void Render(const std::string& title, const std::string& description);

    bool isRtlText3D = true;
    bool isRichText3D = false;

private:
    Ref<TextLabel> _titleRtlText3D;
    Ref<TextLabel> _descriptionRtlText3D;
    Ref<TextLabel> _titleRichText3D;
    Ref<TextLabel> _descriptionRichText3D;
    Ref<TextLabel> _titleTextMesh;
    Ref<TextLabel> _descriptionTextMesh;
};

class RegulationPageView : public Component {
    VK_REFLECTABLE;

public:
    RegulationPageView() = default;
    RegulationPageView(const RegulationPageView&) = default;

    void Render(const RegulationPageData& data, const IntVariable* dayNumber);
    ::vk::RegulationPageType RegulationPageType() const { return _regulationPageType; }

    // The line of the papers a casual day asks for, by day index (empty from index 10001 on).
    static std::string CasualDocumentLineKey(int dayIndex);

private:
    ::vk::RegulationPageType _regulationPageType = ::vk::RegulationPageType::None;
    std::vector<Ref<SectionView>> _sections;
};

// The newspaper page names the running story's newspaper.
class RegulationPageNewsPaper : public Component {
    VK_REFLECTABLE;

public:
    RegulationPageNewsPaper() = default;
    RegulationPageNewsPaper(const RegulationPageNewsPaper&) = default;

protected:
    void OnEnable() override;

private:
    Ref<TextLabel> _newspaperNameText;
};

// Marks a rule's text on a page; nothing more.
class RuleText : public Component {};

}  // namespace vk
