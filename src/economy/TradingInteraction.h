#pragma once
// A trader's visit: after his first words he asks whether the player wants to trade. Yes opens the trade
// panel with his stock refreshed from its defaults and waits for the panel to close; no, or the closed panel,
// leads to his final words and the end of the visit. The closed panel is discarded whole.

#include "booth/EntrantInteraction.h"
#include "economy/BaseCollectionItemInventory.h"
#include "economy/TradeController.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"

namespace vk {

class TradingInteraction : public EntrantInteraction {
public:
    void StartInteraction() override;
    // The final words, then the end of the visit (once).
    void FinishInteraction() override;
    // The yes answer: the panel with the trader's refreshed stock.
    void ShowMarket();

    TradeController* Panel() const { return _tradeController.Get(); }

    Ref<BaseCollectionItemInventory> _traderInventory;
    Ref<Prefab> _tradePanelTemplate;
    bool _hasFirstConversation = true;
    bool _hasFinalConversation = true;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void AskToTrade();
    void OnTradePanelClosed();
    void DiscardPanel();

    RunTime<Ref<TradeController>> _tradeController;
    RunTime<Connection> _panelClosed;
    RunTime<bool> _finishing;
};

}  // namespace vk
