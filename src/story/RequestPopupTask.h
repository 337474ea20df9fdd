#pragma once
// The player is to answer one tagged request dialog a certain way.

#include <string>

#include "booth/BoothEventChannels.h"
#include "core/MainStoryName.h"
#include "engine/reflect/Reflectable.h"
#include "story/Task.h"

namespace vk {

class RequestPopupTask : public Task {
    VK_REFLECTABLE;

public:
    // The request-dialog button event.
    void DoTask(GameObject* sender, RequestPopupBtnClickedEventData data);

    MainStoryName _mainStoryName = MainStoryName::Ristova;
    std::string _option2AcceptDescriptionKey;
    std::string _option1RejectDescriptionKey;
    std::string _requestPopupTag;
    RequestPopupChooseOptionType _chosenOptionType = RequestPopupChooseOptionType::Option2_Accept;

protected:
    std::string DoGetResultDescription(bool isReplayPopup) const override;
};

}  // namespace vk
