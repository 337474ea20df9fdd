#pragma once
// The booth screen's controls that belong to no single tool: the casual hint button and its verdict hint,
// the skip-tutorial and skip-game buttons, the chip-scan button, the transcript panel, the top-right panels
// with the sea-border parameter guide, and the flight of a ship's duty money.

#include <string>

#include "contracts/ICrossingUIManager.h"
#include "core/BaseSingleton.h"
#include "core/MainStoryName.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class Canvas;
class ConversationMessageList;
class IBaseCondition;
class IntVariable;
class RectTransform;
class SoundObject;
class TextLabel;

class CrossingUIManager : public BaseSingleton<CrossingUIManager>, public ICrossingUIManager {
    VK_REFLECTABLE;

public:
    static constexpr const char* Money100Bundle = "Kelvora_Money100Bundle";
    static constexpr const char* Money10Bundle = "Kelvora_Money10Bundle";
    static constexpr const char* Money1Bundle = "Kelvora_Money1Bundle";

    CrossingUIManager() = default;
    CrossingUIManager(const CrossingUIManager&) = default;

    void HideHintBtn();
    void TryToShowHintBtn();
    void HintBtnClicked();
    void ShowHintText();
    void HideHintText();
    void ShowSkipTutorialBtn();
    void HideSkipTutorialBtn();
    void SkipTutorialsBtnClicked();
    void SetFinalDoozGameConversation(ConversationMessageList* finalGameConversation);
    void ShowSkipGameBtn();
    void HideSkipGameBtn();
    void SkipGameBtnClicked();
    void TryToShowScanForChipBtn() override;
    void TryToHideScanForChipBtn() override;
    void TranscriptBtnClicked();
    void ParamsGuideBtnClicked() { ShoweParamsGuidePanel(); }
    void ShoweParamsGuidePanel();
    void HideParamsGuidePanel();
    void AnimateKelvoraMoneiesToMoneyParam(int dayNumber, const std::string& sourceShipCountry) override;
    void AnimateKelvoraMoneiesDwon() override;
    void DestroyAllKelvoraDutyMoneies();

    // Whether the hint tells the player to deny the entrant at the booth: denying him raises no warning.
    static bool HintSaysDeny();

protected:
    void OnEnable() override;

private:
    Routine IEBlinkHint();
    void SetAnchoredY(const Ref<RectTransform>& rect, float y);

    Ref<Component> _xRaySystemForChip;
    Ref<IntVariable> _daynumber;
    Ref<RectTransform> _skipGameBtnRT;
    Ref<RectTransform> _skipTutorialBtnRT;
    Ref<RectTransform> _topRightParamRowPoint;
    Ref<RectTransform> _topRightStatisticRowPoint;
    Ref<RectTransform> _topRightParametersRT;
    Ref<RectTransform> _topRightTimerRT;
    Ref<TextLabel> _hintText;
    Ref<GameObject> _hintBtn;
    Ref<GameObject> _scanForChipBtn;
    Ref<GameObject> _transcriptSection;
    float _hideBlankDelay = 0.35f;
    float _showBlankDelay = 0.6f;
    Ref<Canvas> _uiCanvas;
    Ref<RectTransform> _moneyParamRT;
    Ref<IBaseCondition> _IBCondition;
    Ref<GameObject> _paramsGuidePanel;
    Ref<SoundObject> _coinSoundObj;

    Ref<ConversationMessageList> _finalGameConversation;
    ::vk::MainStoryName _mainStoryName = ::vk::MainStoryName::Casual;
};

}  // namespace vk
