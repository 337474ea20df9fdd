#pragma once
// The wanted bulletin on the regulation letter: the faces of the day's wanted persons (or the designer's
// custom looks with their names), one per framed slot. Once it has been shown, wanted entrants may come to
// the booth that day.

#include <string>
#include <vector>

#include "booth/CustomEntrantAppearanceList.h"
#include "contracts/IWantedPage.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Material.h"
#include "engine/render/WorldTextRenderer.h"

namespace vk {

class WantedPage : public Component, public IWantedPage {
    VK_REFLECTABLE;

public:
    WantedPage() = default;
    WantedPage(const WantedPage&) = default;

    void RenderWantedPersons(bool hasCustomApearnces, const std::vector<CustomApearnceType>* customApearnces,
                             const std::vector<std::string>* wantedCustomNames) override;

    const std::vector<Ref<Transform>>& WantedParent() const { return _wantedParent; }

private:
    const Prefab* FaceTemplate(bool custom, const std::vector<CustomApearnceType>* customApearnces,
                               std::size_t i) const;

    Ref<Material> _appearanceMaterial;
    std::vector<Ref<Transform>> _wantedParent;
    std::vector<Ref<WorldTextRenderer>> _wantedcustomNamesText;
    Ref<CustomEntrantAppearanceList> _customEntrantsAppearanceList;
    std::vector<Ref<GameObject>> _faces;  // printed by the last rendering
};

}  // namespace vk
