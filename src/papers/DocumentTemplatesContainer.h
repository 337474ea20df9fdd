#pragma once
// The templates of the papers' desk and counter forms, held by the day manager and handed to every entrant's
// document controller. Templates are prefab paths, as in the template lists.

#include <string>

#include "engine/object/Ref.h"
#include "papers/DocumentTemplateObjList.h"
#include "papers/FakePassportTemplateObj.h"
#include "papers/PassportTemplateObjList.h"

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
