/*
 * Prepares, opens and closes the booth's declaration panel. OnEnable hides everything, works out
 * the day's columns from the required papers, picks a layout by their number and stores it in
 * _currentPanel; Show then puts the columns into that layout, and Hide closes it. Opening turns
 * desk dragging off and closing turns it on again, so the two must stay paired. Tutorial steps are
 * held as references that the matching button clears and finishes, and while a tutorial runs the
 * other ways to open or close the panel by hand are refused.
 */
#include "desk/DiscrepancyDeclarationActivator.h"

#include <cstdlib>

#include "booth/MyGameManager.h"
#include "core/RunningMode.h"
#include "core/Variables.h"
#include "desk/DragManager.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "papers/RequiredDocumentsInDay.h"
#include "papers/StorySaveData.h"

namespace vk {

using ButtonColumns = DiscrepancyDeclarationActivator::ButtonColumns;
VK_TYPE(DiscrepancyDeclarationPanel, DiscrepancyDeclarationPanel, _isDocBase, _dayNumber, _templateRoot,
        _template, _nextButton);
VK_TYPE(ButtonColumns, ButtonColumns, isOtherColumn, DocumentType, Obj);
VK_TYPE(DiscrepancyDeclarationActivator, Component, _myGameManager, _dragManager, _dayNumber,
        _requiredDocumentsInDay, _mainStoryDiscrepancyDeclarationPanels, _docBaseDiscrepancyDeclarationPanels,
        _buttonColumnsList, _panel, _title, _bgPanel, _checkBoxImage, _checkBoxTickedSprite,
        _checkBoxEmptySprite);
VK_METHODS(DiscrepancyDeclarationActivator, Show, Hide, BGPanelClicked, CloseButtonClicked, OnNextButtonClick,
           NextPersonAutomaticallyClicked, OnTimeFinished);

namespace {

constexpr const char* kWrongButton =
    "can not hide paanel by pressing wrong btn durring tutorial, cur tutorial type is: ";

void SetActive(const Ref<GameObject>& o, bool on) {
    if (GameObject* go = o.Get()) go->SetActive(on);
}

bool TutorialRunning() {
    return ITutorialController::RunningTutorialType() != TutorialType::None;
}

}  // namespace

// Without a day variable the day counts as 0, which also hides the title and selects the first
// entry of the required-papers table.
int DiscrepancyDeclarationActivator::Day() const {
    return _dayNumber ? _dayNumber->Value : 0;
}

MyGameManager* DiscrepancyDeclarationActivator::GameManager() const {
    return _myGameManager ? _myGameManager.Get() : MyGameManager::GetInstance();
}

DragManager* DiscrepancyDeclarationActivator::Drag() const {
    return _dragManager ? _dragManager.Get() : DragManager::GetInstance();
}

bool DiscrepancyDeclarationActivator::DiscrepancyMenuIsOpen() const {
    const GameObject* panel = _panel.Get();
    return panel && panel->activeSelf();
}

void DiscrepancyDeclarationActivator::OnEnable() {
    BaseSingleton<DiscrepancyDeclarationActivator>::Awake();
    _canShow = false;
    _lockPanel = false;
    // Columns and layouts are hidden before the choice is made, so only what Activate turns on
    // later can be seen.
    for (const auto& column : _buttonColumnsList) SetActive(column.Obj, false);
    for (auto* list : {&_mainStoryDiscrepancyDeclarationPanels, &_docBaseDiscrepancyDeclarationPanels})
        for (const auto& panel : *list) SetActive(panel._templateRoot, false);
    SetActive(_panel, false);
    // This call also loads the required-papers table and sets the tool flags of the game manager,
    // so enabling the component has effects beyond the panel.
    _currentPanel = FindProperDocBaseDiscrepancyDeclarationPanel();
    _isDocBase = true;
    // OnTimeFinished may have switched this button off; enabling the component brings it back.
    if (_currentPanel) SetActive(_currentPanel->_nextButton, true);
    // With no stored choice, automatic calling starts switched on and is saved as 1. A stored
    // value other than 1 reads as off.
    if (Preferences::HasKey(IsNextPersonAutomaticallyKey)) {
        _isNextPersonAutomatically = Preferences::GetInt(IsNextPersonAutomaticallyKey) == 1;
    } else {
        Preferences::SetInt(IsNextPersonAutomaticallyKey, 1);
        Preferences::Save();
        _isNextPersonAutomatically = true;
    }
    RefreshCheckBox();
}

void DiscrepancyDeclarationActivator::OnDisable() {
    // Closing here also gives dragging back if the component is disabled while the panel is open.
    Hide();
}

// Builds the column list in a fixed order of papers and returns a pointer into
// _docBaseDiscrepancyDeclarationPanels. That vector must not grow or shrink while _currentPanel is
// in use, or the pointer would dangle.
DiscrepancyDeclarationPanel* DiscrepancyDeclarationActivator::FindProperDocBaseDiscrepancyDeclarationPanel() {
    const int day = Day();
    std::vector<RequiredDocumentsInDay::DocConstrain> today;
    if (RequiredDocumentsInDay* required = _requiredDocumentsInDay.Get()) {
        const RunningMode mode = RunningMode::Current();
        // The order of the tests matters: a player story under test wins over the casual and
        // endless modes, and the main story is what remains.
        if (mode.IsPlayerStoryUnderTest() && mode.PlayerStory) {
            std::vector<DocumentType> sets;
            for (const auto& storyDay : mode.PlayerStory->Days)
                sets.push_back(storyDay.Rules.RequiredDocuments.Documents);
            required->LoadYSRequiredDocuments(sets);
        } else if (mode.IsCasual) {
            required->LoadCasualRequiredDocuments();
        } else if (mode.IsEndless()) {
            required->LoadEndlessRequiredDocuments();
        } else {
            required->LoadMainStoryRequiredDocuments(mode.StoryName);
        }
        const auto& days = required->RequiredDocuments;
        // Endless mode reads entry 0 whatever the day is; the other modes use the day as the
        // index. An index outside the table is logged and leaves the day without papers.
        const int index = mode.IsEndless() ? 0 : day;
        if (index >= 0 && index < static_cast<int>(days.size()))
            today = days[static_cast<std::size_t>(index)].Documents;
        else
            Log::Error("The declaration panel finds no required papers for day {} ({} listed)", index,
                       days.size());
    } else {
        Log::Error("The declaration panel has no required-papers table");
    }

    MyGameManager* game = GameManager();
    bool fingerprint = false, xray = false;
    std::vector<Ref<GameObject>> columns;
    // Takes the first column made for the paper. A missing column is logged and left out, which
    // also lowers the count that selects the layout.
    auto add = [&](DocumentType type) {
        for (const auto& c : _buttonColumnsList)
            if (!c.isOtherColumn && c.DocumentType == type) {
                columns.push_back(c.Obj);
                return;
            }
        Log::Error("The declaration panel has no column for the paper {}", static_cast<int>(type));
    };
    auto required = [&](DocumentType type) { return RequiredDocumentsInDay::IsRequired(today, type); };
    using D = DocumentType;
    if (required(D::Passport)) add(D::Passport);
    if (required(D::EntryTicket)) add(D::EntryTicket);
    if (required(D::IdCard)) {
        add(D::IdCard);
        // Some papers bring tools with them: the identity card needs both, the vaccine card and
        // entry permit the fingerprint tool, and the identity supplement the scanner. The flags
        // are only ever raised here, so the order of the papers does not affect them.
        fingerprint = xray = true;
    }
    if (required(D::VaccineCard)) {
        add(D::VaccineCard);
        fingerprint = true;
    }
    if (required(D::EntryPermit)) {
        add(D::EntryPermit);
        fingerprint = true;
    }
    if (required(D::WorkPass)) add(D::WorkPass);
    if (required(D::IdentitySupplement)) {
        add(D::IdentitySupplement);
        xray = true;
    }
    for (D ship : {D::ShippingBill, D::ShipEntryPermit, D::VesselSafetyCertificate})
        if (required(ship)) add(ship);
    // The same four papers that bring a tool also bring the other column. It is added once,
    // however many of them are required, and comes last.
    if (required(D::IdCard) || required(D::VaccineCard) || required(D::EntryPermit) ||
        required(D::IdentitySupplement)) {
        for (const auto& c : _buttonColumnsList)
            if (c.isOtherColumn) {
                columns.push_back(c.Obj);
                break;
            }
    }
    // Both flags are written even when false, so a tool left on by an earlier call is switched
    // off. This comes before the layout checks, so the tools are set even when no layout exists.
    if (game) {
        game->HasFingerprintSystem = fingerprint;
        game->HasXraySystem = xray;
    }

    // The layout is chosen by the number of columns; a count the designer made no layout for takes the
    // widest there is, so the panel still opens.
    if (_docBaseDiscrepancyDeclarationPanels.empty()) {
        Log::Error("The declaration panel has no layouts");
        return nullptr;
    }
    // The number of columns is itself the index, so entry 0 is the layout for no columns. A
    // passport and an identity card give two paper columns and the other column, hence entry 3.
    // With six layouts, seven columns fall back to entry 5.
    std::size_t index = columns.size();
    if (index >= _docBaseDiscrepancyDeclarationPanels.size()) {
        Log::Error("The declaration panel has no layout for {} columns; the widest ({}) is used", index,
                   _docBaseDiscrepancyDeclarationPanels.size() - 1);
        index = _docBaseDiscrepancyDeclarationPanels.size() - 1;
    }
    DiscrepancyDeclarationPanel& panel = _docBaseDiscrepancyDeclarationPanels[index];
    // The list replaces the one this layout held before, so repeated calls do not pile up columns.
    panel._columns = std::move(columns);
    return &panel;
}

// Picks the story panel with the latest starting day that is not after today. With panels from
// days 1, 4 and 8, day 6 takes the one from day 4, as 2 days back beats 5. Equal days keep the
// earlier entry, and when no panel has started yet the first in the list is used.
DiscrepancyDeclarationPanel*
DiscrepancyDeclarationActivator::FindProperMainStoryDiscrepancyDeclarationPanel() {
    if (_mainStoryDiscrepancyDeclarationPanels.empty()) return nullptr;
    const int day = Day();
    DiscrepancyDeclarationPanel* best = nullptr;
    for (auto& panel : _mainStoryDiscrepancyDeclarationPanels)
        if (panel._dayNumber <= day && (!best || day - panel._dayNumber < day - best->_dayNumber))
            best = &panel;
    return best ? best : &_mainStoryDiscrepancyDeclarationPanels.front();
}

void DiscrepancyDeclarationActivator::Show() {
    if (_lockPanel || !_canShow) return;
    const TutorialType running = ITutorialController::RunningTutorialType();
    // During a tutorial the panel opens only in the step that teaches the microphone.
    if (running != TutorialType::None && running != TutorialType::TouchMicrophone) return;
    if (ITutorial* tutorial = _micTutorial.Get()) {
        // The reference is cleared before FinishTutorial runs, so a new step registered during
        // that call is not wiped afterwards.
        _micTutorial.Reset();
        tutorial->FinishTutorial();
    }
    Activate();
    if (DragManager* drag = Drag()) drag->SetDragActivation(false);
}

void DiscrepancyDeclarationActivator::Activate() {
    if (_currentPanel) {
        if (GameObject* layout = _currentPanel->_template.Get())
            for (const auto& c : _currentPanel->_columns)
                if (GameObject* column = c.Get()) {
                    column->transform().SetParent(&layout->transform(), false);
                    // Each column moves to the end in turn, so the children finish in the order of
                    // _columns, also when the panel is opened again.
                    column->transform().SetAsLastSibling();
                    column->SetActive(true);
                }
        SetActive(_currentPanel->_templateRoot, true);
    }
    SetActive(_panel, true);
    SetActive(_title, Day() != 0);
}

// The columns stay under their layout and disappear with its root. Calling this on a closed panel
// is harmless to the panel, but still turns dragging on.
void DiscrepancyDeclarationActivator::Hide() {
    if (_currentPanel) SetActive(_currentPanel->_templateRoot, false);
    SetActive(_panel, false);
    if (DragManager* drag = Drag()) drag->SetDragActivation(true);
}

void DiscrepancyDeclarationActivator::BGPanelClicked() {
    // A click beside the panel must not close it in the middle of a tutorial step.
    if (!TutorialRunning()) Hide();
}

void DiscrepancyDeclarationActivator::CloseButtonClicked() {
    if (!TutorialRunning()) Hide();
}

void DiscrepancyDeclarationActivator::OnNextButtonClick() {
    // The step is read once at the start and used for both decisions: whether the click is allowed
    // during a tutorial, and whether there is a step to finish.
    ITutorial* tutorial = _nextPersonTutorial.Get();
    if (TutorialRunning() && !tutorial) {
        Log::Info("{}{}", kWrongButton, EnumName(ITutorialController::RunningTutorialType()));
        return;
    }
    if (MyGameManager* game = GameManager()) game->CallNextEntrant(false);
    // The panel is closed before the step is finished, so whatever FinishTutorial starts finds it
    // hidden and dragging enabled.
    Hide();
    if (tutorial) {
        _nextPersonTutorial.Reset();
        tutorial->FinishTutorial();
    }
}

void DiscrepancyDeclarationActivator::NextPersonAutomaticallyClicked() {
    _isNextPersonAutomatically = !_isNextPersonAutomatically;
    RefreshCheckBox();
    // Saved at once as 1 or 0, the form OnEnable reads back.
    Preferences::SetInt(IsNextPersonAutomaticallyKey, _isNextPersonAutomatically ? 1 : 0);
    Preferences::Save();
    Log::Info("IsNextPersonAutomatically: {}", _isNextPersonAutomatically ? "True" : "False");
}

void DiscrepancyDeclarationActivator::RefreshCheckBox() {
    if (Image* box = _checkBoxImage.Get())
        box->sprite = _isNextPersonAutomatically ? _checkBoxTickedSprite : _checkBoxEmptySprite;
}

void DiscrepancyDeclarationActivator::OnTimeFinished() {
    MyGameManager* game = GameManager();
    // Without a game manager, or when the entrant need not return, the panel stays as it is.
    if (!game || !game->ShouldEntrantReturnAfterFinishingTime()) return;
    if (_currentPanel) SetActive(_currentPanel->_nextButton, false);
    if (Day() == 0) SetActive(_bgPanel, false);
}

// Stores what the waiting step expects, for others to read through the getters; a new call
// replaces the whole set.
void DiscrepancyDeclarationActivator::SetDiscrepancyButtonTutorial(
    ITutorial* tutorial, DiscrepancyDeclarationColumnType columnType, DiscrepancyType discrepancyType,
    bool isNameOnOtherColumn, bool isFingerPrintOnOtherColumn) {
    _discrepancyButtonTutorial.Reset(tutorial);
    _tutorialColumnType = columnType;
    _tutorialDiscrepancyType = discrepancyType;
    _isNameOnOtherColumn = isNameOnOtherColumn;
    _isFingerPrintOnOtherColumn = isFingerPrintOnOtherColumn;
}

void DiscrepancyDeclarationActivator::FinishDiscrepancyButtonTutorial() {
    if (ITutorial* tutorial = _discrepancyButtonTutorial.Get()) {
        // Only the step itself is cleared. The column, type and flags keep their last values, so
        // they mean something only while DiscrepancyButtonTutorial returns a step. A second call
        // does nothing.
        _discrepancyButtonTutorial.Reset();
        tutorial->FinishTutorial();
    }
}

}  // namespace vk
