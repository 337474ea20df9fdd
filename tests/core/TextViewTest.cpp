// Localized labels and the font setters on the components that draw text: text, font, side and letter case by
// language, renders on language changes, and the change reaching the draw list and the UI overlay.

#include "core/TextView.h"

#include <gtest/gtest.h>

#include "core/LocalizationFixture.h"
#include "core/TextFontSetter.h"
#include "core/TextMeshSetter.h"
#include "engine/backend/null/RecordingRenderer.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace vk {
namespace {

// Checks that text components follow the current language in wording, font, side and letter case.
// MakeLabel builds an inactive object with a text component and a TextView; a test adjusts the
// view's fields, activates the object, and reads the outcome from the text component through
// Shown(). From then on, SetCurrentLanguage on the fixture's system makes the label render again.
// The later fixture adds a recording renderer and follows the same change into the draw list.
class TextViewTest : public test::LocalizationTest {
protected:
    // A label whose parts are wired before it wakes, as a scene would have them: interface text for the
    // interface form, world text for the world form.
    TextView* MakeLabel(const std::string& key, TextLabelForm form = TextLabelForm::InterfaceText,
                        bool overrideAlignment = true) {
        GameObject* go = GameObject::Create("Label");
        go->SetActive(false);
        if (form == TextLabelForm::WorldText)
            label = go->AddComponent<WorldTextRenderer>();
        else
            label = go->AddComponent<UIText>();
        // Starting on the left makes the move to the right under Persian visible.
        SetAlignment(*label, {HorizontalAlignment::Left, VerticalAlignment::Top});
        TextView* view = go->AddComponent<TextView>();
        view->_key = key;
        view->_overrideAlignment = overrideAlignment;
        // The object is still inactive, so the caller can set more fields before SetActive(true)
        // triggers the first render.
        return view;
    }
    static void SetAlignment(TextLabel& target, TextAlignment alignment) {
        // The properties are written back as one block, so the current ones are read first to keep
        // everything but the alignment.
        TextLabelProperties p = target.labelProperties();
        p.Alignment = alignment;
        target.SetLabelProperties(p);
    }
    TextLabelProperties Shown() const { return label->labelProperties(); }
    // Points at the text component of the latest MakeLabel call, the one Shown() reads; a second
    // call replaces it.
    TextLabel* label = nullptr;
};

TEST_F(TextViewTest, LabelRendersAgainOnLanguageChangeWithMirroredSideAndTheLanguagesFont) {
    TextView* view = MakeLabel("UI/ok");
    view->gameObject().SetActive(true);
    EXPECT_EQ(Shown().Text, "OK");
    EXPECT_EQ(Shown().FontFamily, "Interface Sans");
    EXPECT_EQ(Shown().Alignment.Horizontal, HorizontalAlignment::Left);
    EXPECT_FALSE(Shown().PersianMode);

    system->SetCurrentLanguage(LanguageType::PerFa);
    EXPECT_EQ(Shown().Text, "باشه");
    EXPECT_EQ(Shown().FontFamily, "Interface Naskh");
    // Only the side is mirrored; the vertical part stays at Top.
    EXPECT_EQ(Shown().Alignment, (TextAlignment{HorizontalAlignment::Right, VerticalAlignment::Top}));
    EXPECT_TRUE(Shown().PersianMode);

    // Going back to a left-to-right language must undo both the side and the Persian mode.
    system->SetCurrentLanguage(LanguageType::German);
    EXPECT_EQ(Shown().Text, "Gut");
    EXPECT_EQ(Shown().Alignment.Horizontal, HorizontalAlignment::Left);
    EXPECT_FALSE(Shown().PersianMode);
}

TEST_F(TextViewTest, WorldLabelTakesTheWorldFontAndKeepsItsSideWithoutOverride) {
    TextView* view = MakeLabel("UI/ok", TextLabelForm::WorldText, false);
    // With the override on, German would move this label to the left, so a side that is still
    // Right shows that the switch is honoured.
    SetAlignment(*label, {HorizontalAlignment::Right, VerticalAlignment::Top});
    system->SetCurrentLanguage(LanguageType::German);
    view->gameObject().SetActive(true);
    EXPECT_EQ(Shown().FontFamily, "World Sans");
    EXPECT_EQ(Shown().Alignment.Horizontal, HorizontalAlignment::Right);
}

TEST_F(TextViewTest, DisabledLabelMissesChangesAndShowsTheNewLanguageWhenEnabledAgain) {
    TextView* view = MakeLabel("UI/ok");
    view->gameObject().SetActive(true);
    // A disabled view does not react to the change below; enabling it renders with the language
    // that is current by then.
    view->SetEnabled(false);
    system->SetCurrentLanguage(LanguageType::German);
    EXPECT_EQ(Shown().Text, "OK");
    view->SetEnabled(true);
    EXPECT_EQ(Shown().Text, "Gut");
}

TEST_F(TextViewTest, LetterCaseAppliesOnlyInLanguagesWithCase) {
    // The Persian entry is written in Latin letters on purpose: applied letter case would show up
    // as "LATIN OK" or "Latin ok" in changed form, which Persian script could not reveal.
    WriteTexts("texts/General_fa", R"({"Key": "UI/ok", "Text": "Latin ok"})");
    TextView* view = MakeLabel("UI/ok");
    view->_letterCase = LetterCase::UpperCase;
    view->gameObject().SetActive(true);
    EXPECT_EQ(Shown().Text, "OK");
    // SetKey renders at once. The story Common is stored as Casual, as the next check shows.
    view->SetKey("warning/late", MainStoryName::Common);
    EXPECT_EQ(view->_mainStoryName, MainStoryName::Casual);
    EXPECT_EQ(Shown().Text, "LATE");
    view->_letterCase = LetterCase::SentenceCase;
    // Setting _letterCase does not have to render by itself; this call does, and turns "OK" into
    // "Ok".
    view->SetKey("UI/ok", MainStoryName::Casual);
    EXPECT_EQ(Shown().Text, "Ok");
    system->SetCurrentLanguage(LanguageType::PerFa);  // no letter case there
    EXPECT_EQ(Shown().Text, "Latin ok");
}

TEST_F(TextViewTest, LabelWithoutKeyKeepsItsTextAndStillGetsFontAndSide) {
    TextView* view = MakeLabel("UI/ok");
    // The key stays set but must be ignored, or the label would show the Persian text for "UI/ok".
    view->_withoutKey = true;
    label->SetLabelText("written by the booth");
    system->SetCurrentLanguage(LanguageType::PerFa);
    view->gameObject().SetActive(true);
    EXPECT_EQ(Shown().Text, "written by the booth");
    EXPECT_EQ(Shown().FontFamily, "Interface Naskh");
    EXPECT_EQ(Shown().Alignment.Horizontal, HorizontalAlignment::Right);
}

TEST_F(TextViewTest, CustomPropertyWithOnlyMaxSizeKeepsDefaultStyleAndLanguageFont) {
    TextView* view = MakeLabel("UI/ok");
    view->_hasCustomLanguageProperties = true;
    view->_defaultFontStyle = FontStyles::Bold;
    view->_defaultFontSizeMax = 0;  // read and kept as 30
    TextView::CustomLanguageProperty persian;
    persian.LanguageType = LanguageType::PerFa;
    // Each custom value has its own switch. The size of 44 is used because this one is set, while
    // the italic style below gives way to the default bold.
    persian.HasCustomFontMaxSize = true;
    persian.FontSizeMax = 44;
    persian.FontStyle = FontStyles::Italic;  // not used: HasCustomFontStyle is clear
    view->_customLanguageProperties = {persian};
    view->gameObject().SetActive(true);
    // There is no custom entry for English, so the default applies, and the zero has been replaced
    // by 30.
    EXPECT_EQ(Shown().FontSizeMax, 30);
    EXPECT_EQ(view->_defaultFontSizeMax, 30);
    system->SetCurrentLanguage(LanguageType::PerFa);
    EXPECT_EQ(Shown().FontSizeMax, 44);
    EXPECT_EQ(Shown().FontStyle, FontStyles::Bold);
    EXPECT_EQ(Shown().FontFamily, "Interface Naskh");
}

TEST_F(TextViewTest, AlignmentMirrorsOnlyLeftAndRightSides) {
    // The side follows the language and is not simply flipped: English turns Right into Left but
    // leaves Left as it is. Center and Justified have no side to mirror and pass through.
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
        // The system takes its language from this preference, so writing it is enough here,
        // without going through SetCurrentLanguage.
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
    // The copy must have a text component of its own; a view still tied to the original would
    // write there and leave the copy unchanged.
    ASSERT_NE(copy->GetComponent<TextLabel>(), label);
    EXPECT_EQ(copy->GetComponent<TextLabel>()->labelProperties().Text, "Gut");
    EXPECT_EQ(Shown().Text, "Gut");
}

TEST_F(TextViewTest, FontSetterAndMeshSetterSetFontAndSideWhenEnabled) {
    system->SetCurrentLanguage(LanguageType::PerFa);
    GameObject* go = GameObject::Create("Texts");
    go->SetActive(false);
    auto* simple = go->AddComponent<UIText>();
    // The form is set while the object is inactive, so it is in place when the setter wakes and
    // chooses font and alignment by it.
    simple->form = TextLabelForm::SimpleText;
    auto* rich = go->AddComponent<UIText>();
    go->AddComponent<TextFontSetter>();
    go->SetActive(true);
    EXPECT_EQ(simple->labelProperties().Alignment,
              (TextAlignment{HorizontalAlignment::Right, VerticalAlignment::Middle}));
    // The simple form takes the plain font and a Middle alignment. The other text gets Midline and
    // the world font, although a TextView would give the same kind of component the interface
    // font.
    EXPECT_EQ(simple->fontFamily, "Plain Naskh");
    EXPECT_EQ(rich->labelProperties().Alignment,
              (TextAlignment{HorizontalAlignment::Right, VerticalAlignment::Midline}));
    EXPECT_EQ(rich->fontFamily, "World Naskh");

    GameObject* meshObject = GameObject::Create("Mesh");
    meshObject->AddComponent<WorldTextRenderer>();  // the world form: not the mesh
    auto* mesh = meshObject->AddComponent<WorldTextRenderer>();
    mesh->SetLabelForm(TextLabelForm::TextMesh);
    // Begins on the right so that the change to the left under German can be seen; the vertical
    // part must stay as set here.
    mesh->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);
    auto* setter = meshObject->AddComponent<TextMeshSetter>();
    system->SetCurrentLanguage(LanguageType::German);
    setter->SetText("12");
    // The setter has to pick the component by its form, as the first WorldTextRenderer on the
    // object is not a mesh.
    EXPECT_EQ(setter->_textMesh.Get(), mesh);
    EXPECT_EQ(mesh->text(), "12");
    EXPECT_EQ(mesh->horizontalAlignment(), HorizontalAlignment::Left);
    EXPECT_EQ(mesh->verticalAlignment(), VerticalAlignment::Middle);
    EXPECT_EQ(mesh->fontFamily(), "Plain Sans");
}

// A world text and an interface text, each with a localized label, drawn by the render system.
class TextViewOnScreen : public TextViewTest {
protected:
    TextViewOnScreen() {
        // Installed families, so the layout shapes with the language's own font.
        for (LanguageData& language : system->_languageList) {
            // Both font slots of each language are replaced before a label is made, so its first
            // render already uses these families.
            const bool persian = language.LanguageType == LanguageType::PerFa;
            language.WorldTextFont = language.InterfaceTextFont = persian ? "Noto Naskh Arabic" : "Noto Sans";
        }
    }
    // The text runs of the last frame: the world one and the overlay one.
    const TextRun* Run(bool overlay) const {
        // The pointer returned leads into the recorder's last list, so it has to be fetched again
        // after more frames have run. The first matching run is taken, and null means that none
        // was drawn.
        const DrawList& list = recorder.lastList();
        for (const DrawItem& it : list.items)
            if (it.kind == DrawItemKind::TextRun && it.overlay == overlay)
                return &list.texts.at(static_cast<std::size_t>(it.text));
        return nullptr;
    }
    // Whether every glyph stands in the half of the box on `right`'s side of `middle`.
    static bool OnSide(const TextRun& run, float middle, bool right) {
        // A run without glyphs would otherwise pass the loop below and count as standing on either
        // side.
        if (run.glyphs.empty()) return false;
        // A glyph exactly on the middle counts as left, since only a greater x is on the right.
        for (const TextGlyph& g : run.glyphs)
            if ((g.position.x > middle) != right) return false;
        return true;
    }

    // Declared before the render system, which keeps its address: members are destroyed in reverse
    // order, so the recorder goes last.
    RecordingRenderer recorder;
    RenderSystem render{engine, &recorder};
};

TEST_F(TextViewOnScreen, LanguageChangeShowsPersianTextWithPersianDigitsOnTheRightInWorldAndOverlay) {
    TextView* worldView = MakeLabel("UI/day", TextLabelForm::WorldText);
    auto* world = static_cast<WorldTextRenderer*>(label);
    // A width of 4 spans -2 to 2, which is why the world checks below use 0 as the middle.
    world->SetSize({4, 1});  // centred on the origin

    GameObject* canvasObject = GameObject::Create("Canvas");
    EnsureRectTransform(*canvasObject);
    canvasObject->AddComponent<Canvas>();
    // The rect is 400 wide from x = 0, so the overlay checks use 200 as the middle.
    GameObject& uiObject =
        CreateChildRect("DayLabel", canvasObject->transform(), {0, 0, 400, 60}).gameObject();
    uiObject.SetActive(false);
    auto* ui = uiObject.AddComponent<UIText>();
    ui->fontSize = 30;
    auto* uiView = uiObject.AddComponent<TextView>();
    uiView->_key = "UI/day";
    uiView->_overrideAlignment = true;

    worldView->gameObject().SetActive(true);
    uiObject.SetActive(true);
    engine.RunFrames(1);
    const TextRun* worldRun = Run(false);
    const TextRun* uiRun = Run(true);
    ASSERT_TRUE(worldRun && uiRun);
    EXPECT_EQ(worldRun->visibleText, "Day 4");
    EXPECT_EQ(uiRun->visibleText, "Day 4");
    EXPECT_TRUE(OnSide(*worldRun, 0, false));
    EXPECT_TRUE(OnSide(*uiRun, 200, false));
    EXPECT_EQ(world->layoutCount(), 1);

    system->SetCurrentLanguage(LanguageType::PerFa);
    // Two frames are drawn, so the layout count at the end also shows that a frame without changes
    // does not lay the text out again.
    engine.RunFrames(2);
    // The earlier pointers refer to the list of an older frame and must be replaced before use.
    worldRun = Run(false);
    uiRun = Run(true);
    ASSERT_TRUE(worldRun && uiRun);
    // The key's text keeps its Latin digit; Persian mode shows it as a Persian four.
    EXPECT_EQ(world->text(), "روز 4");
    // Both paths must agree: the digit is swapped in the drawn run, while the component's own text
    // keeps the Latin 4.
    for (const TextRun* run : {worldRun, uiRun}) {
        EXPECT_EQ(run->visibleText, "روز \u06F4");
        EXPECT_TRUE(run->rightToLeft);
        EXPECT_EQ(run->horizontal, HorizontalAlignment::Right);
    }
    EXPECT_TRUE(OnSide(*worldRun, 0, true));
    EXPECT_TRUE(OnSide(*uiRun, 200, true));
    EXPECT_EQ(world->fontFamily(), "Noto Naskh Arabic");
    EXPECT_EQ(ui->fontFamily, "Noto Naskh Arabic");
    EXPECT_EQ(ui->language, "fa");
    // However many properties the label changed, the new language is laid out once.
    EXPECT_EQ(world->layoutCount(), 2);
}

}  // namespace
}  // namespace vk
