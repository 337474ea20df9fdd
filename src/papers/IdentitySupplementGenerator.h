#pragma once
// Designer settings of the identity supplement, and the supplement made from the entrant's measures. The
// thumb and description settings leave no trace on the paper.

#include <memory>
#include <string>
#include <vector>

#include "core/Date.h"
#include "engine/assets/Asset.h"
#include "papers/IdentitySupplement.h"

namespace vk {

class Entrant;

class IdentitySupplementGenerator : public Asset {
public:
    std::vector<std::string> _thumbList;  // sprite references
    bool _hasRandomDescription = false;
    int _defaultThumbId = 0;
    bool _hasRandomThumb = false;
    Date expirationDate;  // working value

    std::unique_ptr<IdentitySupplement> Generate(const Entrant& entrant, int weight, int height,
                                                 Date currentDate, bool givenLater);
};

}  // namespace vk
