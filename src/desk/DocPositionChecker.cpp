/*
 * Tests each registered pair of forms against fixed bounds in LateUpdate, and moves the counter
 * form to the drag manager's end point when it is out of place. AddDoc and RemoveDoc keep the
 * list, and OnEnable empties it, so papers must be added after that. The book and the letter are
 * separate fields and survive the clearing.
 */
#include "desk/DocPositionChecker.h"

#include "core/RunningMode.h"
#include "desk/DragManager.h"
#include "desk/RefBookController.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(DocPositionChecker::Doc, DocPositionChecker::Doc, RightObj, LeftObj);
VK_TYPE(DocPositionChecker, Component, _boothPadPoint, _refBookDoc, _dailyLetterDoc);

void DocPositionChecker::OnEnable() {
    _docs.clear();
    _prevTime = static_cast<float>(Time::GameTime());
}

void DocPositionChecker::AddDoc(GameObject* leftObj, GameObject* rightObj) {
    _docs.push_back({rightObj, leftObj});
}

void DocPositionChecker::RemoveDoc(GameObject* leftObj, GameObject* /*rightObj*/) {
    // The counter form alone identifies the pair.
    for (auto it = _docs.begin(); it != _docs.end(); ++it)
        if (it->LeftObj.Get() == leftObj) {
            _docs.erase(it);
            return;
        }
    Log::Info("can not find {}in docs (DocPositionChecker)", leftObj ? leftObj->name() : std::string("null"));
}

void DocPositionChecker::LateUpdate() {
    float now = static_cast<float>(Time::GameTime());
    if (now - _prevTime <= CheckInterval) return;
    _prevTime = now;
    for (const auto& doc : _docs) Check(doc);
    // Without a book controller the book is still checked, unless the mode is casual.
    const RefBookController* book = RefBookController::GetInstance();
    bool casual = RunningMode::Current().IsCasual;
    if ((!book || !book->IsThisDayWithoutRefBook) && !casual) Check(_refBookDoc);
    Check(_dailyLetterDoc);
}

void DocPositionChecker::Check(const Doc& doc) const {
    GameObject* left = doc.LeftObj.Get();
    GameObject* right = doc.RightObj.Get();
    if (!left) return;
    const DragManager* drag = DragManager::GetInstance();
    float padX = _boothPadPoint ? _boothPadPoint->position().x : 0.f;
    float lineX = padX + (drag ? drag->LeftSideWidth() : 0.f);
    auto inWindow = [&](const GameObject* form) {
        if (!form) return false;
        Vector3 p = form->transform().position();
        return p.x >= padX - 0.33f && p.x <= 35 && p.y >= -10 && p.y <= 15;
    };
    Vector3 l = left->transform().position();
    bool leftOnDesk = l.x >= lineX && l.x <= 35 && l.y >= -10 && l.y <= 15;
    // With padX 0 and a left side 8 wide, a counter form at x 10, y 0 is moved once the button is
    // up, while one at x 5 stays. If neither form is in the window, the button does not matter.
    if ((inWindow(left) || inWindow(right)) && (Input::GetMouseButton(0) || !leftOnDesk)) return;
    Transform* end = drag ? drag->EndAnimatePoint() : nullptr;
    if (!end) return;
    Vector3 to = end->position();
    // The random x keeps returned papers from stacking on one spot, and keeping z preserves their
    // depth.
    left->transform().SetPosition({to.x + Random::Range(-1.3f, 1.3f), to.y, l.z});
}

}  // namespace vk
