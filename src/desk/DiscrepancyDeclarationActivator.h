#pragma once
// The booth's microphone panel: touching the microphone opens one column of declaration buttons per paper
// the day requires, plus a column for what no single paper shows, and the next-person button. The day's
// required papers also decide whether the fingerprint tool and the body scanner are there today. The panel
// keeps the player's choice of calling the next entrant automatically.

#include <string>
#include <vector>

#include "contracts/DiscrepancyDeclarationColumnType.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/ITutorialController.h"
#include "core/BaseSingleton.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "papers/DiscrepancyType.h"
#include "papers/DocumentType.h"

namespace vk {

class DragManager;
class Image;
class IntVariable;
class MyGameManager;
class RequiredDocumentsInDay;

// One layout of the panel, for a number of columns (paper-based) or from a day on (story panels).
struct DiscrepancyDeclarationPanel {
    bool _isDocBase = false;
    int _dayNumber = 0;
    Ref<GameObject> _templateRoot;  // shown while the panel is open
    Ref<GameObject> _template;      // the layout parent that receives the columns
    Ref<GameObject> _nextButton;
    std::vector<Ref<GameObject>> _columns;  // run time

    GameObject* NextButton() const { return _nextButton.Get(); }
};

class DiscrepancyDeclarationActivator : public BaseSingleton<DiscrepancyDeclarationActivator>,
                                        public IDiscrepancyDeclarationActivator {
    VK_REFLECTABLE;

public:
    static constexpr const char* IsNextPersonAutomaticallyKey = "IsNextPersonAutomatically";

    struct ButtonColumns {
        bool isOtherColumn = false;
        ::vk::DocumentType DocumentType{};
        Ref<GameObject> Obj;
    };

    DiscrepancyDeclarationActivator() = default;
    DiscrepancyDeclarationActivator(const DiscrepancyDeclarationActivator&) = default;

    // The microphone.
    void Show();
    void Hide() override;
    void BGPanelClicked();
    void CloseButtonClicked();
    void OnNextButtonClick();
    void NextPersonAutomaticallyClicked();
    // Time-finished: the entrant at the booth must come back, so no next person today.
    void OnTimeFinished();

    void SetMicTutorial(ITutorial* tutorial) { _micTutorial.Reset(tutorial); }
    void SetNextPersonTutorial(ITutorial* tutorial) { _nextPersonTutorial.Reset(tutorial); }
    void SetDiscrepancyButtonTutorial(ITutorial* tutorial, DiscrepancyDeclarationColumnType columnType,
                                      DiscrepancyType discrepancyType, bool isNameOnOtherColumn,
                                      bool isFingerPrintOnOtherColumn);
    ITutorial* DiscrepancyButtonTutorial() const { return _discrepancyButtonTutorial.Get(); }
    DiscrepancyDeclarationColumnType TutorialDiscrepancyColumnType() const { return _tutorialColumnType; }
    DiscrepancyType TutorialDiscrepancyType() const { return _tutorialDiscrepancyType; }
    bool IsNameOnOtherColumn() const { return _isNameOnOtherColumn; }
    bool IsFingerPrintOnOtherColumn() const { return _isFingerPrintOnOtherColumn; }
    // Finishes the waiting declaration-button step, when there is one.
    void FinishDiscrepancyButtonTutorial();

    DiscrepancyDeclarationPanel* FindProperDocBaseDiscrepancyDeclarationPanel();
    DiscrepancyDeclarationPanel* FindProperMainStoryDiscrepancyDeclarationPanel();
    DiscrepancyDeclarationPanel* CurrentPanel() const { return _currentPanel; }

    bool CanShow() const override { return _canShow; }
    void SetCanShow(bool canShow) override { _canShow = canShow; }
    bool LockPanel() const override { return _lockPanel; }
    void SetLockPanel(bool locked) override { _lockPanel = locked; }
    bool IsNextPersonAutomatically() const override { return _isNextPersonAutomatically; }
    bool DiscrepancyMenuIsOpen() const override;
    bool IsDocBase() const { return _isDocBase; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Activate();
    void RefreshCheckBox();
    int Day() const;
    MyGameManager* GameManager() const;
    DragManager* Drag() const;

    Ref<MyGameManager> _myGameManager;  // none: the booth's one
    Ref<DragManager> _dragManager;      // none: the booth's one
    Ref<IntVariable> _dayNumber;
    Ref<RequiredDocumentsInDay> _requiredDocumentsInDay;
    std::vector<DiscrepancyDeclarationPanel> _mainStoryDiscrepancyDeclarationPanels;
    std::vector<DiscrepancyDeclarationPanel> _docBaseDiscrepancyDeclarationPanels;
    std::vector<ButtonColumns> _buttonColumnsList;
    Ref<GameObject> _panel;
    Ref<GameObject> _title;
    Ref<GameObject> _bgPanel;
    Ref<Image> _checkBoxImage;
    std::string _checkBoxTickedSprite;
    std::string _checkBoxEmptySprite;

    DiscrepancyDeclarationPanel* _currentPanel = nullptr;
    Ref<ITutorial> _micTutorial;
    Ref<ITutorial> _nextPersonTutorial;
    Ref<ITutorial> _discrepancyButtonTutorial;
    DiscrepancyDeclarationColumnType _tutorialColumnType = DiscrepancyDeclarationColumnType::None;
    DiscrepancyType _tutorialDiscrepancyType = DiscrepancyType::None;
    bool _isNameOnOtherColumn = false;
    bool _isFingerPrintOnOtherColumn = false;
    bool _canShow = false;
    bool _lockPanel = false;
    bool _isDocBase = false;
    bool _isNextPersonAutomatically = true;
};

}  // namespace vk
