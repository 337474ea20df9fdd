#pragma once
// The templates of the papers' desk and counter forms, held by the day manager and handed to every entrant's
// document controller. Templates are prefab paths, as in the template lists.

#include <string>

#include "booth/DocumentTemplateObjList.h"
#include "booth/FakePassportTemplateObj.h"
#include "booth/PassportTemplateObjList.h"
#include "engine/object/Ref.h"

namespace vk {

struct DocumentTemplatesContainer {
    FakePassportTemplateObj SoldierTempVisa;
    FakePassportTemplateObj FakePassportTemplate;
    Ref<PassportTemplateObjList> PassportTemplateList;
    Ref<DocumentTemplateObjList> DocumentTemplateList;
    std::string TempPassportTemplate;       // desk form of the temporary passport
    std::string SmallTempPassportTemplate;  // counter form of the temporary passport
};

}  // namespace vk
