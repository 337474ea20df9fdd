#pragma once
// Brings lost papers back onto the counter (scene singleton). Every 3 s it looks at the entrant's papers, the
// reference book and the regulation letter: a paper pushed out of the window comes back onto the counter, and
// a counter form left lying on the desk side while the pointer is up is put back on the counter.

#include <vector>

#include "contracts/IDocPositionChecker.h"
#include "core/BaseSingleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class DocPositionChecker : public BaseSingleton<DocPositionChecker>, public IDocPositionChecker {
    VK_REFLECTABLE;

public:
    struct Doc {
        Ref<GameObject> RightObj;  // the desk form
        Ref<GameObject> LeftObj;   // the counter form
    };

    static constexpr float CheckInterval = 3;

    DocPositionChecker() = default;
    DocPositionChecker(const DocPositionChecker&) = default;

    void AddDoc(GameObject* leftObj, GameObject* rightObj);
    void RemoveDoc(GameObject* leftObj, GameObject* rightObj);
    void ClearDocs() override { _docs.clear(); }
    const std::vector<Doc>& Docs() const { return _docs; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Check(const Doc& doc) const;

    Ref<Transform> _boothPadPoint;
    Doc _refBookDoc;
    Doc _dailyLetterDoc;
    std::vector<Doc> _docs;
    float _prevTime = 0;
};

}  // namespace vk
