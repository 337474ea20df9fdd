// A face designed for a person of a player story is what the booth shows when that day is test-played: the
// person steps into the window wearing it, and his passport's photo shows it too.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "booth/AppearanceEntrant.h"
#include "booth/MyGameManager.h"
#include "contracts/ISectionManager.h"
#include "core/SceneService.h"
#include "desk/PassportView.h"
#include "editor/CharParentWorld3DRenderer.h"
#include "editor/YSPersonsManager.h"
#include "engine/object/SceneQuery.h"
#include "engine/ui/Button.h"
#include "support/ExpectLogError.h"
#include "support/StoryEditorFixture.h"

namespace vk::test {
namespace {

class DesignedFaceInTheBoothTest : public StoryEditorTest {};

std::shared_ptr<FaceInfoSaveData> Designed() {
    auto face = std::make_shared<FaceInfoSaveData>();
    const auto element = [](const char* sprite, Vector3 at) {
        YSCharElementSaveData e;
        e.Number = 1;
        e.ChoosedSpriteName = sprite;
        e.Position = at;
        e.Scale = Vector3{1, 1, 1};
        return e;
    };
    face->CharParts = {{YSCharPartType::Face, {element("head_square_dark", {0, 0, 0})}},
                       {YSCharPartType::Hair, {element("hair_curly_red", {0, 0, 0})}},
                       {YSCharPartType::Cloth, {element("body_male_labcoat", {0, -3, 0})}}};
    return face;
}

// The sprite names drawn by the designed-face rig under `look`.
std::vector<std::string> DrawnByRig(const GameObject& look) {
    std::vector<std::string> names;
    const auto* rig = look.GetComponentInChildren<CharParentWorld3DRenderer>(true);
    if (!rig) return names;
    for (const YSCharRendererPart& g : rig->Parts())
        for (const YSCharRendererElement& s : g.UICharRendererElements)
            if (s.SR->gameObject().activeSelf()) names.push_back(CharSprites::NameOf(s.SR->sprite()));
    return names;
}

TEST_F(DesignedFaceInTheBoothTest, ThePersonWearsHisDesignedFaceInTheWindowAndOnHisPassport) {
    // The test-played day has no rules of its own in the reference book (as in the story editor's test).
    ExpectLogError noRules{"[RefBook] no rules for day index 0 of Ristova"};
    YSDaysManager* days = nullptr;
    YSPersonsManager* persons = nullptr;
    ASSERT_NO_FATAL_FAILURE(NewStoryWithOnePerson(days, persons));
    PersonSaveData* person = persons->PersonButton(0)->PersonData;
    ASSERT_NE(person, nullptr);
    // What the entrant-details panel makes of a person with a designed face.
    auto info = std::make_shared<EntrantInfoSaveData>();
    info->IsInited = true;
    info->AppearanceType = InspectorAppearanceType::Manual;
    info->AppearanceGroup = EntrantAppearanceGroup::YoungNormalMale;
    info->HasCustomAppearance = true;
    info->Sex = Sex::Male;
    info->HasRandomCitizen = true;
    info->HasRandomForeignCountry = true;
    info->HasRandomState = true;
    info->HasRandomName = true;
    info->HasRandomBirthDay = true;
    info->HasRandomHeight = true;
    info->HasRandomWeight = true;
    const auto face = Designed();
    info->FaceInfo = face;
    person->EntrantInfo = info;
    person->IsRandomPerson = false;
    person->HasDoc = true;
    // The day asks for a passport and an identity card (what the rules panel would write).
    RequiredDocumentsSaveData& required = days->StoryData()->Days[0].Rules.RequiredDocuments;
    required.IsInited = true;
    required.Documents = static_cast<DocumentType>(static_cast<int>(DocumentType::Passport) |
                                                   static_cast<int>(DocumentType::IdCard));
    ClickPath("Canvas/PersonsPanel/BackButton");
    ASSERT_NO_FATAL_FAILURE(TestPlayDay(*days, 0));
    MyGameManager* booth = MyGameManager::GetInstance();
    booth->CallNextEntrant(false);
    ASSERT_TRUE(engine.RunUntil([&] { return booth->PapersPuted; }, 3600)) << "no papers came";

    const std::vector<std::string> expected = {"body_male_labcoat", "head_square_dark", "hair_curly_red"};
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    auto* appearance = booth->CurrentEntrantObj()->GetComponentInChildren<AppearanceEntrant>();
    ASSERT_NE(appearance, nullptr);
    ASSERT_NE(appearance->EntrantAppearance(), nullptr);
    EXPECT_EQ(sorted(DrawnByRig(*appearance->EntrantAppearance())), sorted(expected));
    EXPECT_GE(appearance->FadedRenderers().size(), 3u);

    bool photo = false;
    for (PassportView* view : FindObjectsByType<PassportView>(true))
        for (Transform* t : view->gameObject().GetComponentsInChildren<Transform>(true))
            if (t->gameObject().name() == "Root" && t->parent() &&
                t->parent()->gameObject().name() == "Photo" && t->childCount() > 0) {
                photo = true;
                EXPECT_EQ(sorted(DrawnByRig(t->GetChild(t->childCount() - 1)->gameObject())),
                          sorted(expected));
            }
    EXPECT_TRUE(photo) << "his passport lies on the desk with his photo";
}

}  // namespace
}  // namespace vk::test
