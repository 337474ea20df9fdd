#pragma once
// The large open form of a passport: name, sex, state, birth date (the age in casual mode), expiry, code, the
// country labels and the holder's picture; the common passport of the sea-border story also takes its
// country's colour and icons. Holds the background shown under the passport over the passport modifier.

#include <string>

#include <vector>

#include "contracts/IDocumentView.h"
#include "desk/DocumentViewParts.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "papers/CountryLocation.h"

namespace vk {

class PassportView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    PassportView() = default;
    PassportView(const PassportView&) = default;

    void Initialize(const Document* document, const std::string& countryName) override;

    Ref<GameObject> BgMesh;

private:
    void Fill(const class Passport& passport);
    std::string LocationKey() const;

    std::string _countryName;
    ::vk::CountryLocation _countryLocation = ::vk::CountryLocation::None;
    bool _passportIsCommon = false;
    ViewTextSets _sets;
    ViewText _name;
    ViewText _sex;
    ViewText _state;
    ViewText _birth;
    ViewLabel _birthLabel;
    std::vector<Ref<TextView>> _countryLabels;
    ViewText _expiration;
    ViewText _code;
    Ref<SpriteRenderer> _coverSpriteRenderer;
    Ref<SpriteRenderer> _topIcon;
    Ref<SpriteRenderer> _bottomIcon;
    ViewPicture _picture;
};

}  // namespace vk
