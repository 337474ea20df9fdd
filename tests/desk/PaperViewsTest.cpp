// Every paper kind put on the real desk from its record, read back from the large form as the player sees it:
// in English (left-to-right set, Latin digits) and in Persian (right-to-left set, Persian digits), in casual
// mode where all texts are general texts. Plus the views' edge cases: a record of another kind, a state
// without a name, the five-cargo shipping bill, a look number out of range.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "booth/CustomEntrantAppearanceList.h"
#include "core/LocalizationSystem.h"
#include "core/StringNumberConvertor.h"
#include "desk/PassportView.h"
#include "desk/ShippingBillView.h"
#include "support/ExpectLogError.h"
#include "support/PaperDeskFixture.h"

namespace vk::test {
namespace {

// Puts papers on the desk from records and reads the texts, active flags and pictures of their
// large forms. The first suite runs once per language: it lays out every paper of one entrant and
// compares each form with a table of expected fields, where a path may hold a placeholder for the
// element set of the language in use. The second suite puts down single altered records, or drives
// a view or a picture directly, to check the edge cases. The language must be chosen before the
// papers are put down, and it is shared between tests, so it is set back afterwards.
struct Field {
    const char* path;  // under the large form; "{set}" is the language's element set
    std::string english;
    bool native;  // digits shown in the language's own digits
};

// One row of the expectation table: a paper and the texts its large form must show. Fields left
// out of a row are not checked.
struct Kind {
    DocumentType type;
    std::vector<Field> fields;
};

class PaperViewsTest : public PaperDeskTest, public ::testing::WithParamInterface<LanguageType> {
protected:
    void SetUp() override {
        BuildBooth(MainStoryName::Casual, nlohmann::json::object(), /*casual=*/true);
        // The language is switched before the papers are made, so the views pick their element set
        // and digits for the language under test.
        LocalizationSystem::GetInstance()->SetCurrentLanguage(GetParam());
        controller = MakeEntrant(EveryPaperRecord());
        controller->PutDocuments();
    }
    // LocalizationSystem is one shared instance, so without this reset the Persian run would leave
    // later tests in Persian.
    void TearDown() override { LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::English); }
    // Gives null when the entrant has no pair of this type, so callers must check before using the
    // form.
    GameObject* Large(DocumentType type) const {
        for (const auto& p : controller->DocumentObjDataList())
            if (p.Type == type) return p.InCheckingObj.Get();
        return nullptr;
    }
    static std::string Text(GameObject* form, const std::string& path) {
        Transform* t = form->transform().Find(path);
        // A missing element or label yields a readable marker instead of null. The comparison then
        // fails with the path in its message, and the remaining fields are still checked.
        if (!t) return "<no " + path + ">";
        auto* label = t->gameObject().GetComponent<WorldTextRenderer>();
        return label ? label->text() : "<no text at " + path + ">";
    }
    bool Persian() const { return GetParam() == LanguageType::PerFa; }
    // Converts only the fields marked native: "181" is compared in Persian digits on the Persian
    // run, while a ship code such as "SK-4471" is expected unchanged in both languages.
    std::string Expect(const std::string& english, bool native) const {
        return native ? StringNumberConvertor::ConvertToNativeLanguage(english, GetParam()) : english;
    }
    DocumentController* controller = nullptr;
};

TEST_P(PaperViewsTest, EveryPaperShowsItsRecordInTheLanguagesOwnDirectionAndDigits) {
    // Expected dates go through the same Date::ToString as the game's own type, so the table
    // checks which date is shown and does not fix its format.
    auto date = [](int y, int m, int d) { return Date(y, m, d).ToString(); };
    bool fa = Persian();
    // The texts the general tables give in each language.
    auto local = [&](const char* english, const char* persian) {
        return std::string(fa ? persian : english);
    };
    // Paths with {set} exist once per writing direction. Paths without it, as on the entry ticket
    // or the shipping bill, name one element that serves both languages.
    const Kind kinds[] = {
        {DocumentType::Passport,
         {{"{set}/name", "Ivo Maren", false},
          {"{set}/sex", local("male", "مرد"), false},
          {"{set}/state", local("REX", "رکس"), false},
          {"{set}/birth", "43", true},  // the age in casual mode
          {"{set}/birth_label", local("Age", "سن"), false},
          {"{set}/country", local("Bost", "بوست"), false},
          {"{set}/expiration", date(2025, 8, 1), false},
          {"{set}/code", "48213-77051", true}}},
        {DocumentType::IdCard,
         {{"{set}/name", "Ivo Maren", false}, {"{set}/height", "181", true}, {"{set}/weight", "77", true}}},
        {DocumentType::EntryTicket, {{"valid_on", date(2023, 5, 31), false}}},
        {DocumentType::EntryPermit,
         {{"{set}/name", "Ivo Maren", false},
          {"{set}/purpose", local("Visit", "دیدار"), false},
          {"{set}/traveled_countries", local("Denber-Ezireta", "دنبر-ازیرتا"), false},
          {"{set}/expiration", date(2023, 9, 30), false},
          {"{set}/code", "48213-77051", true}}},
        {DocumentType::WorkPass,
         {{"{set}/name", "Ivo Maren", false},
          {"{set}/field", local("Engineer", "مهندس"), false},
          {"{set}/expiration", date(2024, 1, 15), false}}},
        {DocumentType::IdentitySupplement,
         {{"{set}/height", "181", true},
          {"{set}/weight", "77", true},
          {"{set}/expiration", date(2024, 3, 3), false}}},
        {DocumentType::VaccineCard,
         {{"{set}/vaccine", "LOP", false},
          {"{set}/name", "Ivo Maren", false},
          {"{set}/expiration", date(2023, 12, 24), false},
          {"{set}/code", "48213-77051", true}}},
        {DocumentType::DiplomaticAuthorization,
         {{"name", "Ivo Maren", false},
          {"countries", local("Alanan\nBost", "آلانان\nبوست"), false},
          {"code", "48213-77051", true}}},
        {DocumentType::SoldierTempVisa, {{"name", "Ivo Maren", false}}},
        {DocumentType::ShippingBill,
         {{"code", "SK-4471", false}, {"source", "Oman", false}, {"destination", "Iran", false}}},
        {DocumentType::ShipEntryPermit, {{"ship_code", "SK-4471", false}}},
        {DocumentType::VesselSafetyCertificate, {{"ship_code", "SK-4471", false}}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind.type));
        GameObject* form = Large(kind.type);
        // A missing form ends the whole test, since everything below reads from it; a wrong text
        // only records a failure and goes on.
        ASSERT_NE(form, nullptr);
        // Papers without direction sets skip this block. Where one set exists the other must too,
        // and exactly one of them may be active, or both texts would lie on top of each other.
        if (Transform* set = form->transform().Find(fa ? "Rtl" : "Ltr")) {
            EXPECT_TRUE(set->gameObject().activeSelf());
            EXPECT_FALSE(form->transform().Find(fa ? "Ltr" : "Rtl")->gameObject().activeSelf());
        }
        for (const auto& f : kind.fields) {
            std::string path = f.path;
            // 5 is the length of "{set}", so "{set}/name" becomes "Rtl/name" in Persian and
            // "Ltr/name" in English.
            if (auto at = path.find("{set}"); at != std::string::npos)
                path.replace(at, 5, fa ? "Rtl" : "Ltr");
            EXPECT_EQ(Text(form, path), Expect(f.english, f.native)) << path;
        }
    }
    // Every title has its text, and no text element of any paper was left without one by a missing key.
    for (const auto& pair : controller->DocumentObjDataList()) {
        // Not every paper has a title, so the search may find nothing; one that exists must not be
        // empty.
        if (Transform* title = pair.InCheckingObj->transform().Find("Title")) {
            EXPECT_FALSE(title->gameObject().GetComponent<WorldTextRenderer>()->text().empty())
                << pair.InCheckingObj->name();
        }
    }
    // A text missing from the tables is reported in the log rather than by the view, so this one
    // check also covers elements that the table above does not list.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "in Casual"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PaperViewsTest,
                         ::testing::Values(LanguageType::English, LanguageType::PerFa), [](const auto& info) {
                             // The returned word becomes the last part of the test's name.
                             // GoogleTest accepts only letters, digits and underscores there, and
                             // each parameter needs its own name.
                             return info.param == LanguageType::PerFa ? std::string("Persian")
                                                                      : std::string("English");
                         });

class PaperViewCasesTest : public PaperDeskTest {
protected:
    void SetUp() override { BuildBooth(MainStoryName::Casual, nlohmann::json::object(), /*casual=*/true); }
    // Takes over the record, gives it to a fresh entrant as his only paper, and returns the large
    // form, or null if no paper was put down. A caller that wants to change the record must do so
    // before handing it over.
    GameObject* PutOne(std::unique_ptr<Document> record, const std::string& country = "Bost") {
        DocumentController::DocumentList list;
        list.push_back(std::move(record));
        auto* c = MakeEntrant(std::move(list), country);
        c->PutDocuments();
        return c->DocumentObjDataList().empty() ? nullptr : c->DocumentObjDataList()[0].InCheckingObj.Get();
    }
};

TEST_F(PaperViewCasesTest, ARecordOfAnotherKindLeavesThePaperUntouched) {
    // The form is instantiated straight from its prefab, without an entrant or controller, so that
    // the view can be given a record it would not normally meet.
    auto prefab = dynamic_cast<Prefab*>(engine.Assets().Load("prefabs/desk/papers/WorkPass_opened"));
    GameObject* form = prefab->Instantiate();
    auto* view = form->GetComponent<IDocumentView>();
    auto visa = std::make_unique<SoldierTempVisa>();
    visa->Name = "Someone";
    // The visa has a name too, but the work pass view must not copy it: the name element stays
    // empty because the record's type does not match.
    view->Initialize(visa.get(), "Bost");
    EXPECT_EQ(form->transform().Find("Ltr/name")->gameObject().GetComponent<WorldTextRenderer>()->text(), "");
    // A null record must simply be ignored; the test passes if the call returns.
    view->Initialize(nullptr, "Bost");
}

TEST_F(PaperViewCasesTest, APassportWhoseStateHasNoNameShowsAnEmptyStateAndTheAgeInCasualMode) {
    auto records = EveryPaperRecord();
    // This raw pointer is used only before the record is moved into PutOne, which becomes its
    // owner.
    auto* passport = dynamic_cast<Passport*>(records[0].get());
    passport->StateName = "NOWHERE";
    GameObject* form = PutOne(std::move(records[0]));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->transform().Find("Ltr/state")->gameObject().GetComponent<WorldTextRenderer>()->text(),
              "");
    // The unknown state empties only its own field; the view goes on to fill the rest, here the
    // age.
    EXPECT_EQ(form->transform().Find("Ltr/birth")->gameObject().GetComponent<WorldTextRenderer>()->text(),
              "43");
}

TEST_F(PaperViewCasesTest, AShippingBillShowsItsFirstThreeCargoesAndHidesTheEmptyLines) {
    // The bill names no route: it looks up no region or flag; its cargo items are not in the database.
    ::vk::test::ExpectLogError provoked2{"cargoItemSR does not found in CcargoDatabase, itemName:"};
    // More cargoes than lines, fewer than lines, and none at all.
    for (int count : {5, 1, 0}) {
        SCOPED_TRACE(count);
        auto bill = std::make_unique<ShippingBill>();
        bill->ShipCode = "SK-1";
        // Each amount differs, so a line showing the wrong cargo is noticed. With five cargoes the
        // amounts are 10 to 14.
        for (int i = 0; i < count; ++i) bill->ShipCargoes.push_back({ECargoCat::Food, "", 10 + i});
        GameObject* form = PutOne(std::move(bill));
        ASSERT_NE(form, nullptr);
        for (int line = 1; line <= 3; ++line) {
            Transform* number = form->transform().Find("cargo" + std::to_string(line) + "_number");
            EXPECT_EQ(number->gameObject().activeSelf(), line <= count) << line;
            if (line <= count) {
                EXPECT_EQ(number->gameObject().GetComponent<WorldTextRenderer>()->text(),
                          std::to_string(9 + line) + "x");
            }
        }
    }
}

TEST_F(PaperViewCasesTest, ThePictureIsTheGroupsLookForAStrangersPictureAndNeverReadsOutOfRange) {
    ::vk::test::ExpectLogError provoked0{"[Papers] no look templates for the appearance group 5"};
    // Makes a prefab whose root object bears the look's own name, so the picture on show can be
    // recognised by name. The asset store keeps the prefab and the caller gets a plain pointer.
    auto look = [&](const std::string& name) {
        auto prefab = std::make_unique<Prefab>();
        prefab->SetDocument({{"$prefab", name}, {"Root", {{"Name", name}}}}, name);
        return &engine.Assets().Add(std::move(prefab), "prefabs/test/" + name);
    };
    auto groups = std::make_unique<ObjectGroupList>();
    // Group 0 stays empty and group 1 gets two looks, which gives one case each for an empty
    // group, a valid look and a look number past the end.
    groups->Groups.resize(2);
    groups->Groups[1].List = {look("LookA"), look("LookB")};
    ViewPicture picture;
    picture.PictureRoot = &GameObject::Create("PictureRoot")->transform();
    picture.GroupLooks = &engine.Assets().Add(std::move(groups), "data/test/Looks");
    picture.CustomLooks = dynamic_cast<CustomEntrantAppearanceList*>(
        engine.Assets().Load("data/booth/CustomEntrantAppearanceList"));
    // Reads the name of the newest child under the picture root, or an empty string if there is
    // none. The frame step comes first so that a replaced picture is gone by then.
    auto shown = [&] {
        engine.Step();  // the last picture goes at the frame's end
        Transform* root = picture.PictureRoot.Get();
        return root->childCount() ? root->GetChild(root->childCount() - 1)->gameObject().name()
                                  : std::string();
    };
    EXPECT_TRUE(picture.Show(false, false, 1, 1));
    EXPECT_EQ(shown(), "LookB");
    // A custom entrant whose picture is a stranger's shows a look of his group.
    EXPECT_TRUE(picture.Show(true, true, 1, 0));
    EXPECT_EQ(shown(), "LookA");
    // Group 1 has looks 0 and 1 only, so look 7 falls back to the first one. The call still
    // succeeds, and the wrong number is reported in the log.
    EXPECT_TRUE(picture.Show(false, false, 1, 7));
    EXPECT_EQ(shown(), "LookA");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "look 7 of group 1 does not exist"));
    // There are only two groups, so for group 5 there is no look to fall back on and Show returns
    // false.
    EXPECT_FALSE(picture.Show(false, false, 5, 0));
    EXPECT_FALSE(picture.Show(false, false, 0, 0));  // an empty group shows nothing
}

}  // namespace
}  // namespace vk::test
