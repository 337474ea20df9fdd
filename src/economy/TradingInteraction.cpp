/*
 * Runs a trader's visit as a chain of callbacks: optional first words, a yes/no question, the
 * trade panel, optional final words, then the report that the visit is over. A missing dialogue
 * box or an unusable panel template skips ahead to the final words, so the visit still ends.
 * Callbacks given to the conversation and the dialogue box hold a Ref and do nothing once the
 * trader is gone. The panel's closed event is tied to this object directly, so DiscardPanel must
 * disconnect it before the trader is destroyed. The _finishing flag lets the ending run once per
 * enabling.
 */
#include "economy/TradingInteraction.h"

#include "contracts/IConversationController.h"
#include "contracts/IDialogueBox.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// Clears the once-only flag, so a trader that is enabled again can finish another visit.
void TradingInteraction::OnEnable() {
    _finishing = false;
}

void TradingInteraction::OnDestroy() {
    DiscardPanel();
}

// Without first words, or without a controller to speak them, the question comes at once;
// otherwise it waits for the conversation's callback, whose bool result is ignored.
void TradingInteraction::StartInteraction() {
    IConversationController* talk = OwnConversationController();
    if (!_hasFirstConversation || !talk) {
        AskToTrade();
        return;
    }
    Ref<TradingInteraction> self(this);
    talk->StartConversation(ConversationType::FirstConversation, [self](bool) {
        if (TradingInteraction* trader = self.Get()) trader->AskToTrade();
    });
}

void TradingInteraction::AskToTrade() {
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) {
        Log::Error("[Trade] no dialogue box to ask whether to trade; the trader goes on");
        FinishInteraction();
        return;
    }
    Ref<TradingInteraction> self(this);
    box->ShowAsk(
        IDialogueBox::Title::TradeKey, IDialogueBox::Message::WantToTradeQuestion,
        [self] {
            if (TradingInteraction* trader = self.Get()) trader->ShowMarket();
        },
        [self] {
            if (TradingInteraction* trader = self.Get()) trader->FinishInteraction();
        });
}

void TradingInteraction::ShowMarket() {
    GameObject* panel = _tradePanelTemplate ? _tradePanelTemplate->Instantiate() : nullptr;
    TradeController* controller = panel ? panel->GetComponent<TradeController>() : nullptr;
    if (!controller) {
        Log::Error("[Trade] the trade panel template of {} makes no TradeController", gameObject().name());
        // The template may produce an object without the controller; that copy is destroyed here
        // because _tradeController never gets to own it.
        if (panel) Object::Destroy(panel);
        FinishInteraction();
        return;
    }
    _tradeController.Reset(controller);
    panel->SetActive(true);
    // The stock is refreshed before Show, so the panel is handed the refreshed inventory. A trader
    // without stock still gets a panel, shown with a null inventory.
    if (_traderInventory)
        _traderInventory->Initialize();
    else
        Log::Error("[Trade] the trader {} has no stock", gameObject().name());
    controller->Show(_traderInventory.Get());
    // The handler captures this without a Ref, so it relies on the connection being cut in
    // DiscardPanel, which OnDestroy also calls.
    _panelClosed =
        controller->TradePanelClosedEvent.Connect([this](TradeController*) { OnTradePanelClosed(); });
}

void TradingInteraction::OnTradePanelClosed() {
    DiscardPanel();
    FinishInteraction();
}

// Can be called repeatedly: after the first call the Ref is null and nothing is destroyed.
// Disconnecting comes first, so tearing the panel down cannot lead back into OnTradePanelClosed.
void TradingInteraction::DiscardPanel() {
    _panelClosed.Disconnect();
    if (TradeController* controller = _tradeController.Get()) Object::Destroy(&controller->gameObject());
    _tradeController.Reset(nullptr);
}

void TradingInteraction::FinishInteraction() {
    if (_finishing) return;
    // Set before the final words start, so a second call while they are being spoken neither
    // restarts them nor reports twice.
    _finishing = true;
    IConversationController* talk = OwnConversationController();
    if (!_hasFinalConversation || !talk) {
        ReportFinished(-1);
        return;
    }
    Ref<TradingInteraction> self(this);
    talk->StartConversation(ConversationType::FinalConversation, [self](bool) {
        if (TradingInteraction* trader = self.Get()) trader->ReportFinished(-1);
    });
}

// The RunTime members stay out of this list: the panel, its connection and the finishing flag
// belong to one visit.
VK_TYPE(TradingInteraction, EntrantInteraction, _traderInventory, _tradePanelTemplate, _hasFirstConversation,
        _hasFinalConversation);
VK_METHODS(TradingInteraction, StartInteraction, FinishInteraction, ShowMarket);

}  // namespace vk
