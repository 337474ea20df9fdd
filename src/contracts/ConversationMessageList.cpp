/*
 * Registers the conversation types for reflection and gives the message list its editing helpers.
 * SetOtherKey does the most: from the story and key of the first line it looks up the keys that
 * share its prefix and rebuilds the list with one line for each. ReloadMainStory loads the
 * localization of that same story. Both take the front line as speaking for the whole list and
 * leave an empty list as it is.
 */
#include "contracts/ConversationMessageList.h"

#include "core/LocalizationSystem.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/ConversationType.h"

namespace vk {

// The entries are the enumerators exactly as declared, spelling included, so renaming one means
// changing it here as well.
VK_ENUM(ConversationType, None, RequestDocuments, FirstConversation, ApprovedFirst, RejectedFirst,
        ApprovedAfterDiscrepancyDetected, RejectedAfterDiscrepancyDetected, ApprovedAfterSuggestion,
        RejectedAfterSuggestion, AfterReceivingItemsConversation, Arrest, FinalConversation,
        CorrectNameDiscrepancyDetected, WrongNameDiscrepancyDetected, CorrectWeightDiscrepancyDetected,
        WrongWeightDiscrepancyDetected, CorrectNoPassportOrDocumentDiscrepancyDetected,
        WrongNoPassportOrDocumentDiscrepancyDetected, CorrectNoIdCardDiscrepancyDetected,
        WrongNoIdCardDiscrepancyDetected, CorrectNoEntryTicketDiscrepancyDetected,
        WrongNoEntryTicketDiscrepancyDetected, CorrectNoEntryPermitDiscrepancyDetected,
        WrongNoEntryPermitDiscrepancyDetected, CorrectNoIdentitySupplementDiscrepancyDetected,
        WrongNoIdentitySupplementDiscrepancyDetected, CorrectNoWorkPassDiscrepancyDetected,
        WrongNoWorkPassDiscrepancyDetected, CorrectNoDiploAuthDiscrepancyDetected,
        WrongNoDiploAuthDiscrepancyDetected, CorrectExpiredPassportDiscrepancyDetected,
        WrongExpiredPassportDiscrepancyDetected, CorrectPassportPictureDiscrepancyDetected,
        WrongPassportPictureDiscrepancyDetected, CorrectExpiredEntryPermitDiscrepancyDetected,
        WrongExpiredEntryPermitDiscrepancyDetected, CorrectCodeDiscrepancyDetected,
        WrongCodeDiscrepancyDetected, CorrectIdCardPictureDiscrepancyDetected,
        WrongIdCardPictureDiscrepancyDetected, CorrectNameAndThumbDiscrepancyDetected,
        WrongNameAndThumbDiscrepancyDetected, CorrectSexDiscrepancyDetected, WrongSexDiscrepancyDetected,
        CorrectHeightDiscrepancyDetected, WrongHeightDiscrepancyDetected,
        CorrectWeightAndXRayDiscrepancyDetected, WrongWeightAndXRayDiscrepancyDetected,
        CorrectExpiredEntryTicketDiscrepancyDetected, WrongExpiredEntryTicketDiscrepancyDetected,
        CorrectExpiredIdentitySupplementDiscrepancyDetected,
        WrongExpiredIdentitySupplementDiscrepancyDetected, CorrectExpiredWorkPassDiscrepancyDetected,
        WrongExpiredWorkPassDiscrepancyDetected, TaskCompleted, CorrectWantedDiscrepancyDetected,
        WrongWantedDiscrepancyDetected, PutPassportAgain, ApprovedAfterPutPassportAgain,
        RejectedAfterPutPassportAgain, DeniedFinallyHimselfChat, ApprovedFinallyHimselfChat,
        AnyCorrectDiscrepancyDetected, AnyWrongDiscrepancyDetected, FinallyHimselfChat, PutDelayedDoc,
        RequestPopupOptionChosen, CorrectNoVaccineCard, WrongNoVaccineCard, CorrectExpiredVaccineCard,
        WrongExpiredVaccineCard, FingerPrintBtn, ScanForChipBtn, ScanBtn, ApprovedAfterScanForChip,
        RejectAfterScanForChip, CorrectNoShipEntryPermit, WrongNoShipEntryPermit,
        CorrectNoVesselSafetyCertificate, WrongNoVesselSafetyCertificate, CorrectLessCargoesDuty,
        WrongLessCargoesDuty, CorrectNoShippingBill, WrongNoShippingBill, KelvoraRequestDocuments);
VK_ENUM(ClockTypeOnConversation, None, PauseIfConversationLong, Pause, NoPause);
VK_ENUM(MoveType, None, Sleep, Up);
VK_ENUM(MessegeActionType, None, ChangePeronOnTrailer2);
VK_ENUM(Tralier2PersonType, None, Housewife, ProudDenberianFatMan, Person1);

VK_TYPE(Message, Message, UseMessageTextDirectly, DirectMessageText, DirectOwner, MainStoryName, MessageKey,
        Delay, MoveType, HasCustomColor, CustomBackgroundColor, HasMessegeActionOnAssetChat,
        MessegeActionType, Tralier2Person);
VK_TYPE(OptionMessage, OptionMessage, Message, Conversation);
VK_TYPE(ConversationMessageList, Asset, InitialDelay, ClockType, List, OptionMessageList, newDelay,
        newClockType);
VK_METHODS(ConversationMessageList, Reset, ReloadMainStory, SetOtherKey, SetAllClockTypeToNoPause,
           SetAllCrossingEntrantDelay);

// Empties both lists and restores the delay and clock type, but newDelay and newClockType keep
// their values.
void ConversationMessageList::Reset() {
    InitialDelay = 0;
    ClockType = ClockTypeOnConversation::PauseIfConversationLong;
    List.clear();
    OptionMessageList.clear();
}

void ConversationMessageList::ReloadMainStory() {
    if (List.empty()) return;
    // The story of the first line alone is loaded; lines further down that name another story have
    // no say.
    if (auto* localization = LocalizationSystem::GetInstance())
        localization->Load(List.front().MainStoryName);
}

void ConversationMessageList::SetOtherKey() {
    if (List.empty()) {
        Log::Info("Select First Key");
        return;
    }
    // A copy, not a reference: List.clear() below destroys the front line while its story and
    // delay are still needed for the new ones.
    const Message first = List.front();
    auto* localization = LocalizationSystem::GetInstance();
    if (!localization) {
        Log::Error("[Conversation] {}: no localization system to read the keys from", path());
        return;
    }
    const auto slash = first.MessageKey.rfind('/');
    // Keeps everything up to and including the last slash: a key "Day3/Guard/Line1" gives the
    // prefix "Day3/Guard/". The + 1 keeps the slash, so that keys under "Day3/Guard2/" don't share
    // the prefix. A key without a slash gives an empty prefix.
    const std::string prefix =
        slash == std::string::npos ? std::string() : first.MessageKey.substr(0, slash + 1);
    const std::vector<std::string> keys = localization->GetAllKeys(first.MainStoryName, prefix);
    // Cleared only after the checks above, so a list whose keys can't be looked up keeps its
    // lines. If the lookup returns no keys, the list ends up empty and the first line is lost with
    // the rest.
    List.clear();
    for (const auto& key : keys) {
        // Each line starts from the defaults and takes over just the story and delay of the old
        // first line. Its move type, custom colour, direct text and action are not carried over,
        // even for the line that has the same key as before.
        Message line;
        line.MainStoryName = first.MainStoryName;
        line.Delay = first.Delay;
        line.MessageKey = key;
        // Lines stand in the order in which GetAllKeys returned their keys, so the old first line
        // need not come first again.
        List.push_back(std::move(line));
    }
}

}  // namespace vk
