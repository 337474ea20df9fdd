// Template lookups by look type, paper kind and country, the shape of document codes, and the shipped lists.

#include <regex>

#include "booth/CustomEntrantAppearanceList.h"
#include "core/SpriteLists.h"
#include "engine/assets/Prefab.h"
#include "papers/CodeGenerator.h"
#include "papers/CreatorTestSupport.h"
#include "papers/DocumentTemplateObjList.h"
#include "papers/DocumentTemplatesContainer.h"
#include "papers/PassportTemplateObjList.h"
#include "support/ExpectLogError.h"

namespace vk {
namespace {

class TemplateListsTest : public test::BoothTest {};

TEST_F(TemplateListsTest, TheEarliestGroupHoldingALookTypeWinsAndAMissingOneIsWarnedOfOnce) {
    CustomEntrantAppearanceList list;
    list._appearancesList = {
        {MainStoryName::TessuqeVirus,
         {{CustomApearnceType::TQ_Officer, "prefabs/booth/looks/TQ_Officer"},
          {CustomApearnceType::Soldier, "prefabs/booth/looks/TQ_Soldier"}}},
        {MainStoryName::Ristova, {{CustomApearnceType::Soldier, "prefabs/booth/looks/Soldier"}}},
    };
    ASSERT_NE(list.FindTemplate(2), nullptr);
    EXPECT_EQ(list.FindTemplate(2)->AppearanceTemplate, "prefabs/booth/looks/TQ_Soldier");
    // A look without a template of its own: none, and one warning however often it is asked for.
    EXPECT_EQ(list.FindTemplate(15), nullptr);
    EXPECT_EQ(list.FindTemplate(15), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TemplateListsTest, PassportsAreFoundThroughTheCountrysMapPlace) {
    ::vk::test::ExpectLogError provoked0{
        "PassportTemplateObjList: 'Alanan' is not in the active country list"};
    PassportTemplateObjList list;
    list._mainStoryList = {{CountryLocation::BottomLeft, "desk/Home", "check/Home"},
                           {CountryLocation::TopMiddle, "desk/TopMiddle", "check/TopMiddle"}};
    list.LoadMainStoryData(MainStoryName::TessuqeVirus);
    EXPECT_EQ(list.FindByCountryName("Jorboma")->OnDeskTemplateObj, "desk/Home");
    EXPECT_EQ(list.FindByCountryName("Dosavor")->InCheckingTemplateObj, "check/TopMiddle");
    EXPECT_EQ(list.FindByCountryName("Talis"), nullptr);  // in the list, but its place has no passport
    EXPECT_THROW(list.FindByCountryName("Alanan"), std::invalid_argument);
    list.LoadMainStoryData(MainStoryName::Ristova);  // Artaguana sits on the same place as Dosavor
    EXPECT_EQ(list.FindByCountryName("Artaguana")->OnDeskTemplateObj, "desk/TopMiddle");

    DocumentTemplateObjList docs;
    docs.List = {{DocumentType::IdCard, "a", "b"}, {DocumentType::IdCard, "c", "d"}};
    EXPECT_EQ(docs.FindDocumentTemplateByType(DocumentType::IdCard)->OnDeskTemplateObj, "a");
    EXPECT_EQ(docs.FindDocumentTemplateByType(DocumentType::WorkPass), nullptr);

    // The desk reaches both lists through the booth's container.
    DocumentTemplatesContainer templates;
    templates.PassportTemplateList = &list;
    templates.DocumentTemplateList = &docs;
    EXPECT_EQ(templates.PassportTemplateList->FindByCountryName("Artaguana")->InCheckingTemplateObj,
              "check/TopMiddle");
    EXPECT_EQ(templates.DocumentTemplateList->FindDocumentTemplateByType(DocumentType::IdCard)
                  ->InCheckingTemplateObj,
              "b");
}

TEST_F(TemplateListsTest, DefaultCodesAreTwoGroupsOfFiveDigits) {
    CodeGenerator code;
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(std::regex_match(code.Generate(), std::regex("[0-9]{5}-[0-9]{5}")));
    code.CharacterType = CharacterType::Alphabetic;
    code.CharCount = 6;
    code.GroupCount = 3;
    code.Seperator = ".";
    EXPECT_TRUE(std::regex_match(code.Generate(), std::regex("[A-Z]{2}\\.[A-Z]{2}\\.[A-Z]{2}")));
    EXPECT_TRUE(std::regex_match(GeneratePaperCode(&code), std::regex("[A-Z]{2}\\.[A-Z]{2}\\.[A-Z]{2}")));
    // A generator without its code shape is a content fault: reported, and the shape of a new asset used.
    EXPECT_TRUE(std::regex_match(GeneratePaperCode(nullptr), std::regex("[0-9]{5}-[0-9]{5}")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "without a code shape"));
}

// Templates are plain prefab ids, so the loader cannot check them: every one the shipped lists name must
// load.
TEST_F(TemplateListsTest, EveryShippedTemplateNamesAPrefabThatLoads) {
    const auto* looks =
        engine.Assets().Load<CustomEntrantAppearanceList>("data/booth/CustomEntrantAppearanceList");
    const auto* docs = engine.Assets().Load<DocumentTemplateObjList>("data/booth/DocumentTemplateObjList");
    const auto* passports =
        engine.Assets().Load<PassportTemplateObjList>("data/booth/PassportTemplateObjList");
    ASSERT_TRUE(looks && docs && passports);
    std::vector<std::string> ids;
    for (const auto& group : looks->_appearancesList)
        for (const auto& look : group.List) ids.push_back(look.AppearanceTemplate);
    std::vector<PassportTemplateObj> passportList = passports->_mainStoryList;
    passportList.push_back(passports->_commonPassport);
    for (const auto& t : passportList) ids.insert(ids.end(), {t.OnDeskTemplateObj, t.InCheckingTemplateObj});
    for (const auto& t : docs->List) ids.insert(ids.end(), {t.OnDeskTemplateObj, t.InCheckingTemplateObj});
    EXPECT_EQ(ids.size(), 114u + 2 * 7 + 2 * 10);  // every custom look has its template
    for (const auto& id : ids) EXPECT_NE(engine.Assets().Load<Prefab>(id), nullptr) << id;
    // The generated looks of the six groups, ten each, for random entrants.
    const auto* groups = engine.Assets().Load<ObjectGroupList>("data/booth/AppearanceGroupTemplates");
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->Groups.size(), 6u);
    for (const auto& group : groups->Groups) {
        ASSERT_EQ(group.List.size(), 10u);
        for (const auto& look : group.List) EXPECT_NE(look.Get(), nullptr);
    }
    EXPECT_TRUE(engine.Assets().Errors().empty());
}

}  // namespace
}  // namespace vk
