#pragma once
// One question page of the clipboard: the question, then its answers in rows starting just below the
// question's text, each with a circle that marks the chosen one. A choice can be changed, never cleared.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class AccusedDocData;
class Collider2D;
class SoundObject;
class TextView;

class QPageView : public Component {
    VK_REFLECTABLE;

public:
    static constexpr float AnswerGap = 0.3f;

    QPageView() = default;
    QPageView(const QPageView&) = default;

    void Render(AccusedDocData* accusedDocData, int qIdx);
    // Marks answer `answerIdx` as the question's only chosen one.
    void AnswerIsChoosen(int answerIdx);
    int AnswerCount() const;
    // The answer row's object, for a click.
    GameObject* AnswerRow(int answerIdx) const;
    bool CircleShown(int answerIdx) const;

    int ChosenAnswerIndex = -1;

    Ref<TextView> _question;
    std::vector<Ref<TextView>> _answerList;
    Ref<Transform> _answerParent;
    std::vector<Ref<Collider2D>> _collider2dArray;
    std::vector<Ref<GameObject>> _circleArray;
    Ref<SoundObject> _answerButtonSound;

protected:
    void LateUpdate() override;

private:
    Ref<AccusedDocData> _accusedDocData;
    int _qIdx = 0;
};

}  // namespace vk
