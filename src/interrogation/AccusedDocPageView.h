#pragma once
// One page of the dossier. The first page shows the accused's identity, a picture inside its mask and, for a
// confidential record, one of its seals; the title page keeps the titles that lead to the dossier's
// sections, each unlocked from the start or by a question line.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class AccusedDocData;
class WorldTextRenderer;

class AccusedDocPageView : public Component {
    VK_REFLECTABLE;

public:
    enum class AccusedDocPageType : int { FirstPage = 0, TitlePage = 1, ChargedWith = 2 };
    struct ChargedWithTitle {
        Ref<GameObject> Title;        // the label with its collider; active while unlocked
        Ref<GameObject> RelatedPage;  // the page it leads to
        bool IsActiveFirst = false;
    };

    AccusedDocPageView() = default;
    AccusedDocPageView(const AccusedDocPageView&) = default;

    void Render(const AccusedDocData& accused);
    void RenderImage(const Prefab* picture);
    const std::vector<ChargedWithTitle>& GetTitleList() const { return _titleList; }
    AccusedDocPageType GetAccusedDocPageType() const { return _accusedDocPageType; }

    AccusedDocPageType _accusedDocPageType = AccusedDocPageType::ChargedWith;
    std::vector<ChargedWithTitle> _titleList;
    Ref<Transform> _mask;
    Vector3 _localScale{0.27f, 0.27f, 0.27f};
    std::vector<Ref<GameObject>> _confidentalSealList;
    Ref<WorldTextRenderer> _name;
    Ref<WorldTextRenderer> _colabrators;
    Ref<WorldTextRenderer> _description;
    Ref<WorldTextRenderer> ApearanceInfo;
    Ref<WorldTextRenderer> _idNember;

protected:
    void OnEnable() override;

private:
    bool titlePageInitializedBefore = false;
};

}  // namespace vk
