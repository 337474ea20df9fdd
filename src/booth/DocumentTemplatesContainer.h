#pragma once
// The templates of the papers' desk and counter forms, held by the day manager and handed to every entrant's
// document controller. The template records and lists belong to the template lists and are only named here.

#include <memory>

#include "engine/object/Ref.h"

namespace vk {

class GameObject;
struct FakePassportTemplateObj;
class PassportTemplateObjList;
class DocumentTemplateObjList;

struct DocumentTemplatesContainer {
    std::shared_ptr<FakePassportTemplateObj> SoldierTempVisa;
    std::shared_ptr<FakePassportTemplateObj> FakePassportTemplate;
    Ref<PassportTemplateObjList> PassportTemplateList;
    Ref<DocumentTemplateObjList> DocumentTemplateList;
    Ref<GameObject> TempPassportTemplate;       // desk form of the temporary passport
    Ref<GameObject> SmallTempPassportTemplate;  // counter form of the temporary passport
};

}  // namespace vk
