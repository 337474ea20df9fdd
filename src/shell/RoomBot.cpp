#include "shell/RoomBot.h"

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "interrogation/AccusedDoc.h"
#include "interrogation/AccussedDocPageQuestion.h"
#include "interrogation/ApproveStamp.h"
#include "interrogation/BoardController.h"
#include "interrogation/ChargeWithPagesEventController.h"
#include "interrogation/ChoosablePicture.h"
#include "interrogation/InterrogationProjectData.h"
#include "interrogation/Picture.h"
#include "interrogation/Room2Clipboard.h"
#include "interrogation/Room2Manager.h"
#include "interrogation/Room2UIController.h"
#include "interrogation/TimeController.h"
#include "story/ConversationSystem3D.h"

namespace vk {

namespace {

bool Shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

bool Talking() {
    const ConversationSystem3D* chat = ConversationSystem3D::GetInstance();
    return chat && chat->IsStarted();
}

bool TimeOver() {
    const TimeController* clock = TimeController::GetInstance();
    return clock && clock->TimeIsFinished;
}

// The first shown picture of the row, preferring the one of this name, and one not of `avoid` when another
// is shown.
ChoosablePicture* PictureToChoose(const Picture& picture, const std::string& name,
                                  const std::string& avoid = "") {
    ChoosablePicture* first = nullptr;
    ChoosablePicture* other = nullptr;
    for (const Ref<ChoosablePicture>& c : picture.ChoosablePictures()) {
        if (!c || !Shown(&c->gameObject())) continue;
        if (c->GetName() == name) return c.Get();
        if (!first) first = c.Get();
        if (!other && c->GetName() != avoid) other = c.Get();
    }
    return other ? other : first;
}

}  // namespace

void RoomBot::Reset() {
    _asked = false;
    _finished = false;
    _lastLook = std::string();
    _pagedFrom = -1;
}

std::string RoomBot::Describe() {
    const Room2Manager* room = Room2Manager::GetInstance();
    if (!room) return "";
    static constexpr const char* kViews[] = {"room view", "desk view", "board view"};
    std::string where = kViews[static_cast<int>(room->Room2State.Get())];
    if (const Room2Clipboard* clipboard = Room2Clipboard::GetInstance(); clipboard && clipboard->IsOpen())
        where += ", clipboard open";
    if (const AccusedDoc* doc = AccusedDoc::GetInstance())
        where += fmt::format(", dossier page {}", doc->Pages().Current() + 1);
    if (TimeOver()) where += ", time over";
    if (Talking()) where += ", a conversation";
    return where;
}

bool RoomBot::Act(const Hands& hands) {
    const Room2Manager* room = Room2Manager::GetInstance();
    if (!room) return false;
    // The camera's moves and the screen's fades settle first: act on what two looks in a row saw.
    std::string look = Describe();
    const bool still = look == _lastLook.Value();
    _lastLook = std::move(look);
    if (!still || Talking()) return false;
    if (room->Room2State == Room2StateType::Board) return ActOnBoard(hands);
    if (_finished) return false;  // the final conversation and the black screen come by themselves
    const Room2UIController* ui = Room2UIController::GetInstance();
    if (ui &&
        Shown(ui->_finishInterrogationButton ? &ui->_finishInterrogationButton->gameObject() : nullptr) &&
        hands.Press("FinishInterrogationClicked")) {
        _finished = true;
        return true;
    }
    if (room->Room2State == Room2StateType::UpSide) return hands.Press("DownButtonClicked");
    return ActAtDesk(hands);
}

bool RoomBot::ActAtDesk(const Hands& hands) {
    AccusedDoc* doc = AccusedDoc::GetInstance();
    Room2Clipboard* clipboard = Room2Clipboard::GetInstance();
    if (!doc || !clipboard) return false;
    // The dossier's first turn starts the countdown.
    if (Shown(doc->_checkAllProgress.Get()))
        return hands.Click(*doc->_checkAllProgress, "the dossier's start");
    if (!_asked && !clipboard->IsOpen()) {
        auto* charges = doc->ChargedWithPages();
        auto* controller = charges ? charges->GetComponent<ChargeWithPagesEventController>() : nullptr;
        if (controller)
            for (const Ref<AccussedDocPageQuestion>& line : controller->QuestionList.Value())
                if (line && Shown(&line->gameObject()) && !line->QuestionUsedBefor) {
                    _asked = true;
                    return hands.Click(line->gameObject(), "the question line " + line->gameObject().name());
                }
        // Not on this page: on to the next one; a dossier without a line to ask goes on to the clipboard, and
        // so does one whose page did not turn (a paper of the desk lies over its corner).
        const int page = doc->Pages().Current();
        if (page + 1 < doc->Pages().Count() && Shown(doc->_nextPageButton.Get()) && page != _pagedFrom) {
            _pagedFrom = page;
            return hands.Click(*doc->_nextPageButton, "the dossier's next page");
        }
        _asked = true;
    }
    if (!clipboard->IsOpen()) return hands.Click(*clipboard->_arrow, "the clipboard");
    if (!TimeOver()) {
        _finished = hands.Press("SkipButtonClicked");
        return _finished;
    }
    // Time over: on to the approval page and its stamp; Finish shows once the stamp is down.
    ApproveStamp* stamp =
        clipboard->ApprovePage() ? clipboard->ApprovePage()->GetComponentInChildren<ApproveStamp>() : nullptr;
    if (!stamp) return false;
    if (!Shown(stamp->_approveButton.Get())) {
        return Shown(clipboard->_nextPageButton.Get()) &&
               hands.Click(*clipboard->_nextPageButton, "the clipboard's next page");
    }
    if (stamp->StampOnPaperShown()) return false;
    return hands.Click(*stamp->_approveButton, "the approval stamp");
}

bool RoomBot::ActOnBoard(const Hands& hands) {
    const Room2Manager* room = Room2Manager::GetInstance();
    BoardController* board = room->_boardController.Get();
    if (!board || !Shown(&board->gameObject())) return false;
    const std::string accused = room->CurrentAccused() ? room->CurrentAccused()->Name : std::string();
    // The day's accused on the first free slot; the first press only brings the camera to the pictures.
    bool pinned = false;
    PictureOnBoard* free = nullptr;
    for (const auto& group : board->_pictureOnBoardGroupLists)
        for (const Ref<PictureOnBoard>& slot : group.PictureOnBoardList) {
            if (!slot || !Shown(&slot->gameObject()) || slot->IsLocked()) continue;
            if (slot->ChoosedAccusedName.Text() == accused) pinned = true;
            if (!free && !slot->ChoosedAccusedName.Value().Value.has_value()) free = slot.Get();
        }
    if (!pinned && free && free->Frame()) {
        if (!board->DraggingIsAllowed() || !free->IsExpand())
            return hands.Click(*free->Frame(), "a free picture slot of the board");
        if (ChoosablePicture* pick = PictureToChoose(*free, accused))
            return hands.Click(pick->gameObject(), "the picture of " + pick->GetName());
        return false;
    }
    for (const Ref<NextAccusedPicture>& next : board->_nextAccusedPictureList) {
        if (!next || !Shown(&next->gameObject()) || !next->Frame()) continue;
        if (next->ChoosedAccusedName.Value().Value.has_value())
            return next->_finishButton && hands.Click(*next->_finishButton, "the board's Finish");
        if (!next->IsExpand()) return hands.Click(*next->Frame(), "tomorrow's accused");
        // Tomorrow somebody else, so the next visit has a new picture to pin.
        if (ChoosablePicture* pick = PictureToChoose(*next, "", accused))
            return hands.Click(pick->gameObject(), "tomorrow's accused " + pick->GetName());
        return false;
    }
    return false;
}

}  // namespace vk
