#pragma once
// Makers of a wrong picture: the paper shows a generated look of another look group (for the passport
// optionally of the other sex). On a custom-look entrant's paper the picture becomes a generated look too, so
// the paper never names a custom look by a generated look's index.

#include <vector>

#include "papers/EntrantEnums.h"
#include "papers/IDCard.h"
#include "papers/LookTemplateGroups.h"
#include "papers/Passport.h"

namespace vk {

class PassportPictureDiscrepancy {
public:
    void Change(Passport& passport, EntrantAppearanceGroup appearanceGroup,
                const LookTemplateGroups& templates, Sex sex, bool oppositeSexPicture);

    static std::vector<int> GetFemalEntranteAppearanceGroupList();
    static std::vector<int> GetMalEntranteAppearanceGroupList();
};

class IdCardPictureDiscrepancy {
public:
    void Change(IDCard& idCard, EntrantAppearanceGroup appearanceGroup, const LookTemplateGroups& templates);
};

}  // namespace vk
