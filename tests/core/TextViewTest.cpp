// Localized labels and the font setters: text, font, side and letter case by language, and renders on
// language changes.

#include "core/TextView.h"

#include <gtest/gtest.h>

#include "core/LocalizationFixture.h"
#include "core/TextFontSetter.h"
#include "core/TextMeshSetter.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"

namespace vk {
namespace {

class TextViewTest : public test::LocalizationTest {
protected:
    // A label whose parts are wired before it wakes, as a scene would have them.
    TextView* MakeLabel(const std::string& key, TextLabelForm form = TextLabelForm::InterfaceText,
                        bool overrideAlignment = true) {
        GameObject* go = GameObject::Create("Label");
        go->SetActive(false);
        label = go->AddComponent<TextLabel>();
        label->Form = form;
        label->Alignment = {HorizontalAlignment::Left, VerticalAlignment::Top};
        TextView* view = go->AddComponent<TextView>();
        view->_key = key;
        view->_overrideAlignment = overrideAlignment;
        return view;
    }
    TextLabel* label = nullptr;
};

TEST_F(TextViewTest, LabelRendersAgainOnLanguageChangeWithMirroredSideAndTheLanguagesFont) {
    TextView* view = MakeLabel("UI/ok");
    view->gameObject().SetActive(true);
    EXPECT_EQ(label->Text, "OK");
    EXPECT_EQ(label->FontFamily, "Interface Sans");
    EXPECT_EQ(label->Alignment.Horizontal, HorizontalAlignment::Left);
    EXPECT_FALSE(label->PersianMode);

    system->SetCurrentLanguage(LanguageType::PerFa);
    EXPECT_EQ(label->Text, "باشه");
    EXPECT_EQ(label->FontFamily, "Interface Naskh");
    EXPECT_EQ(label->Alignment, (TextAlignment{HorizontalAlignment::Right, VerticalAlignment::Top}));
    EXPECT_TRUE(label->PersianMode);

    system->SetCurrentLanguage(LanguageType::German);
    EXPECT_EQ(label->Text, "Gut");
    EXPECT_EQ(label->Alignment.Horizontal, HorizontalAlignment::Left);
    EXPECT_FALSE(label->PersianMode);
}

TEST_F(TextViewTest, WorldLabelTakesTheWorldFontAndKeepsItsSideWithoutOverride) {
    TextView* view = MakeLabel("UI/ok", TextLabelForm::WorldText, false);
    label->Alignment.Horizontal = HorizontalAlignment::Right;
    system->SetCurrentLanguage(LanguageType::German);
    view->gameObject().SetActive(true);
    EXPECT_EQ(label->FontFamily, "World Sans");
    EXPECT_EQ(label->Alignment.Horizontal, HorizontalAlignment::Right);
}

TEST_F(TextViewTest, DisabledLabelMissesChangesAndShowsTheNewLanguageWhenEnabledAgain) {
    TextView* view = MakeLabel("UI/ok");
    view->gameObject().SetActive(true);
    view->SetEnabled(false);
    system->SetCurrentLanguage(LanguageType::German);
    EXPECT_EQ(label->Text, "OK");
    view->SetEnabled(true);
    EXPECT_EQ(label->Text, "Gut");
}

TEST_F(TextViewTest, LetterCaseAppliesOnlyInLanguagesWithCase) {
    WriteTexts("texts/General_fa", R"({"Key": "UI/ok", "Text": "Latin ok"})");
    TextView* view = MakeLabel("UI/ok");
    view->_letterCase = LetterCase::UpperCase;
    view->gameObject().SetActive(true);
    EXPECT_EQ(label->Text, "OK");
    view->SetKey("warning/late", MainStoryName::Common);
    EXPECT_EQ(view->_mainStoryName, MainStoryName::Casual);
    EXPECT_EQ(label->Text, "LATE");
    view->_letterCase = LetterCase::SentenceCase;
    view->SetKey("UI/ok", MainStoryName::Casual);
    EXPECT_EQ(label->Text, "Ok");
    system->SetCurrentLanguage(LanguageType::PerFa);  // no letter case there
    EXPECT_EQ(label->Text, "Latin ok");
}

TEST_F(TextViewTest, LabelWithoutKeyKeepsItsTextAndStillGetsFontAndSide) {
    TextView* view = MakeLabel("UI/ok");
    view->_withoutKey = true;
    label->Text = "written by the booth";
    system->SetCurrentLanguage(LanguageType::PerFa);
    view->gameObject().SetActive(true);
    EXPECT_EQ(label->Text, "written by the booth");
    EXPECT_EQ(label->FontFamily, "Interface Naskh");
    EXPECT_EQ(label->Alignment.Horizontal, HorizontalAlignment::Right);
}

TEST_F(TextViewTest, CustomPropertyWithOnlyMaxSizeKeepsDefaultStyleAndLanguageFont) {
    TextView* view = MakeLabel("UI/ok");
    view->_hasCustomLanguageProperties = true;
    view->_defaultFontStyle = FontStyles::Bold;
    view->_defaultFontSizeMax = 0;  // read and kept as 30
    TextView::CustomLanguageProperty persian;
    persian.LanguageType = LanguageType::PerFa;
    persian.HasCustomFontMaxSize = true;
    persian.FontSizeMax = 44;
    persian.FontStyle = FontStyles::Italic;  // not used: HasCustomFontStyle is clear
    view->_customLanguageProperties = {persian};
    view->gameObject().SetActive(true);
    EXPECT_EQ(label->FontSizeMax, 30);
    EXPECT_EQ(view->_defaultFontSizeMax, 30);
    system->SetCurrentLanguage(LanguageType::PerFa);
    EXPECT_EQ(label->FontSizeMax, 44);
    EXPECT_EQ(label->FontStyle, FontStyles::Bold);
    EXPECT_EQ(label->FontFamily, "Interface Naskh");
}

TEST_F(TextViewTest, AlignmentMirrorsOnlyLeftAndRightSides) {
    struct Case {
        LanguageType language;
        TextAlignment in;
        HorizontalAlignment out;
    };
    const Case cases[] = {
        {LanguageType::English,
         {HorizontalAlignment::Right, VerticalAlignment::Top},
         HorizontalAlignment::Left},
        {LanguageType::English,
         {HorizontalAlignment::Left, VerticalAlignment::Capline},
         HorizontalAlignment::Left},
        {LanguageType::PerFa,
         {HorizontalAlignment::Left, VerticalAlignment::Baseline},
         HorizontalAlignment::Right},
        {LanguageType::PerFa,
         {HorizontalAlignment::Center, VerticalAlignment::Middle},
         HorizontalAlignment::Center},
        {LanguageType::PerFa,
         {HorizontalAlignment::Justified, VerticalAlignment::Top},
         HorizontalAlignment::Justified},
    };
    for (const auto& c : cases) {
        Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, static_cast<int>(c.language));
        const TextAlignment out = TextView::GetOverrideAlignment(c.in, system);
        EXPECT_EQ(out.Horizontal, c.out);
        EXPECT_EQ(out.Vertical, c.in.Vertical);
    }
}

TEST_F(TextViewTest, LabelCopiedByInstantiateFollowsLanguageChangesOnItsOwn) {
    TextView* view = MakeLabel("UI/ok");
    view->gameObject().SetActive(true);
    GameObject* copy = GameObject::Instantiate(view->gameObject());
    system->SetCurrentLanguage(LanguageType::German);
    EXPECT_EQ(copy->GetComponent<TextLabel>()->Text, "Gut");
    EXPECT_EQ(label->Text, "Gut");
}

TEST_F(TextViewTest, FontSetterAndMeshSetterSetFontAndSideWhenEnabled) {
    system->SetCurrentLanguage(LanguageType::PerFa);
    GameObject* go = GameObject::Create("Texts");
    go->SetActive(false);
    auto* simple = go->AddComponent<TextLabel>();
    simple->Form = TextLabelForm::SimpleText;
    auto* rich = go->AddComponent<TextLabel>();
    rich->Form = TextLabelForm::InterfaceText;
    go->AddComponent<TextFontSetter>();
    go->SetActive(true);
    EXPECT_EQ(simple->Alignment, (TextAlignment{HorizontalAlignment::Right, VerticalAlignment::Middle}));
    EXPECT_EQ(simple->FontFamily, "Plain Naskh");
    EXPECT_EQ(rich->Alignment, (TextAlignment{HorizontalAlignment::Right, VerticalAlignment::Midline}));
    EXPECT_EQ(rich->FontFamily, "World Naskh");

    GameObject* meshObject = GameObject::Create("Mesh");
    auto* mesh = meshObject->AddComponent<TextLabel>();
    mesh->Form = TextLabelForm::TextMesh;
    auto* setter = meshObject->AddComponent<TextMeshSetter>();
    system->SetCurrentLanguage(LanguageType::German);
    setter->SetText("12");
    EXPECT_EQ(mesh->Text, "12");
    EXPECT_EQ(mesh->Alignment.Horizontal, HorizontalAlignment::Left);
    EXPECT_EQ(mesh->FontFamily, "Plain Sans");
}

TEST_F(TextViewTest, TextLabelLaysOutAgainOnlyWhenAFieldChanged) {
    TextView* view = MakeLabel("UI/ok");
    view->_dontOverrideFont = true;  // the test fonts do not exist; keep the default family
    view->gameObject().SetActive(true);
    const float okWidth = label->MeasuredSize().x;
    EXPECT_GT(okWidth, 0);
    EXPECT_EQ(label->Layout().VisibleText, U"OK");
    system->SetCurrentLanguage(LanguageType::PerFa);
    const auto& persian = label->Layout();
    EXPECT_TRUE(persian.RightToLeft);
    EXPECT_EQ(persian.VisibleText, U"باشه");
    EXPECT_EQ(&label->Layout(), &persian);
}

}  // namespace
}  // namespace vk
