#pragma once
// The web service's saved progress as the day selection sees it: the day records the service holds for the
// player, fetched once on the first start after an installation. The online front's
// FW_GameProgressGetProgressApi implements it; find it with FindSceneService (none: nothing can be fetched).

#include <functional>
#include <string>
#include <vector>

#include "core/SceneService.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

// One saved day: the text of the day record (`meta_data`) that starts day `level` of `world_type` ("Casual"
// or a main story's name).
struct ResultGameProgressGetProgress {
    VK_REFLECTABLE;

public:
    int id = 0;
    int user_id = 0;
    int game_id = 0;
    std::string world_type;
    int level = 0;
    std::string meta_data;
    std::string user_creation_date;
    std::string creation_date;
};

struct RootGameProgressGetProgress {
    VK_REFLECTABLE;

public:
    std::vector<ResultGameProgressGetProgress> result;
    bool success = false;
    std::vector<std::string> errors;
    int code = 0;
    int total_count = 0;
};

class IFW_GameProgressGetProgressApi {
public:
    // Gets the reply, or null when there is none or it was not successful.
    using FinishAction = std::function<void(const RootGameProgressGetProgress* reply)>;

    virtual ~IFW_GameProgressGetProgressApi() = default;

    // Asks the service for the saved progress; the reply comes back on the main thread, possibly never.
    virtual void Init(FinishAction finishAction) = 0;
};

}  // namespace vk
