#pragma once
// The booth's highlight objects of the tutorial, as scene data: per step kind what shows and what pulses
// while that step runs, and the overlays and greyed sprites every dimming step shares.

#include <string>
#include <vector>

#include "contracts/TutorialData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace vk {

struct TutorialObjects {
    vk::TutorialType TutorialType = vk::TutorialType::None;
    bool HaveObjects = false;  // the designer's own reminder; nothing reads it
    Ref<GameObject> TutorialParent;
    std::vector<Ref<SpriteRenderer>> FadingTutorialSRList;
    std::vector<Ref<Image>> FadingTutorialImageList;
    // The general text that tells the player what the step asks of him (none: no instruction shows).
    std::string InstructionKey;
};

struct TutorialCommonObjects {
    Ref<GameObject> OpacityDailyLetter;
    Ref<GameObject> OpacityRefBook;
    Ref<GameObject> OpacityLeftSide;
    Ref<GameObject> OpacityRightSide;
    Ref<GameObject> OpacityOutside;
    // Greyed rather than covered: the outside view's two arrows and the stamp bar.
    Ref<SpriteRenderer> OutsideArrowOpenSR;
    Ref<SpriteRenderer> OutsideArrowCloseSR;
    Ref<SpriteRenderer> StampBodySR;

    void DeactiveAllOpacitied() const;
};

}  // namespace vk
