#pragma once
// The large open form of an ID card: name, height, weight, the country label and the holder's picture.

#include <string>

#include <vector>

#include "contracts/IDocumentView.h"
#include "desk/DocumentViewParts.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class IdCardView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    IdCardView() = default;
    IdCardView(const IdCardView&) = default;

    void Initialize(const Document* document, const std::string& countryName) override;

private:
    std::string _countryName;
    ViewTextSets _sets;
    ViewText _name;
    ViewText _height;
    ViewText _weight;
    std::vector<Ref<TextView>> _countryLabels;
    ViewPicture _picture;
};

}  // namespace vk
