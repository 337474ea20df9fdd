#include "online/FW_GameProgressGetProgressApi.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ResultGameProgressGetProgress, ResultGameProgressGetProgress, id, user_id, game_id, world_type, level,
        meta_data, user_creation_date, creation_date);
VK_TYPE(RootGameProgressGetProgress, RootGameProgressGetProgress, result, success, errors, code, total_count);
VK_TYPE_NO_FIELDS(FW_GameProgressGetProgressApi, Component);

void FW_GameProgressGetProgressApi::Init(FinishAction finishAction) {
    if (_duringWork) {
        Log::Warning("[GetProgress] a request is already under way; this one is refused");
        return;
    }
    _duringWork = true;
    _finishAction = std::move(finishAction);
    // No web service is configured: the requester's send step sends nothing, so the request stays under way
    // and the caller's callback is kept for a reply that does not come.
    Log::Info("[GetProgress] no web service is configured; the request to {} is not sent", ApiPath);
}

void FW_GameProgressGetProgressApi::OnReply(const RootGameProgressGetProgress* reply) {
    _duringWork = false;
    FinishAction finish = std::move(_finishAction);
    _finishAction = {};
    if (!finish) return;
    finish(reply && reply->success ? reply : nullptr);
}

}  // namespace vk
