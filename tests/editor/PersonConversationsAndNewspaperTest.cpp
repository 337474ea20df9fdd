// A person's conversations and a day's newspaper written in the story editor scene with the player's clicks:
// conversation types step only over the types still free, a removal asks first and frees its type, lines are
// added (also below a given line), moved and removed at once, typed texts reach the story at Back, the day
// gets one newspaper. Saved, the story file reads back the same and the editor shows it again; test-played,
// the morning newspaper prints the texts and the entrant and the inspector say the lines as written. A story
// file holding more than the panels show keeps the rest.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "booth/MyGameManager.h"
#include "contracts/IConversationSystem.h"
#include "core/SceneService.h"
#include "editor/SelectRow.h"
#include "editor/YSConversationTypeRowsManager.h"
#include "editor/YSEditConversation.h"
#include "editor/YSNewspaperManager.h"
#include "editor/YSPersonsManager.h"
#include "editor/YSSaveDataManager.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"
#include "support/ByHandFixture.h"
#include "support/ExpectLogError.h"
#include "support/StoryEditorFixture.h"

namespace vk::test {
namespace {

// Follows one set of texts along its whole way: typed into the panels, kept in the story data
// behind the days manager, written to the story file, loaded into a reopened editor and spoken or
// printed in the booth. Adding, removing and changing a type act on the story data at once, while
// typed text waits for the panel's Back, so the checks on the data depend on which button came
// last. The second test starts from a file instead and checks that entries beyond the panels'
// limits survive editing and saving.
constexpr const char* kAddType =
    "Canvas/ConversationTypesPanel/List/Viewport/Content/AddConversationTypeButton/Button";
constexpr const char* kAddBubble = "Canvas/ConversationPanel/List/Viewport/Content/AddBubbleButton/Button";
constexpr const char* kAddNewspaper = "Canvas/NewspaperPanel/List/Viewport/Content/AddNewspaperButton/Button";

// Puts the editor helpers on top of the by-hand booth fixture, so one test can write a day and
// then play it. The Shown declared here would hide the inherited one that takes a path, hence the
// using line.
class PersonConversationsAndNewspaperTest : public StoryEditorOf<ByHandBoothTest> {
protected:
    // The lines of a conversation as "owner:text" in order, with each line's number checked on the way.
    static std::vector<std::string> Lines(const ConversationSaveData& c) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < c.Messages.size(); ++i) {
            // The stored number must equal the place in the list, also after inserts, moves and
            // removals. EXPECT is used because a function returning a value cannot hold a fatal
            // assertion.
            EXPECT_EQ(c.Messages[i].BubbleNumber, static_cast<int>(i));
            lines.push_back((c.Messages[i].Owner == BubbleTextOwner::Entrant ? "E:" : "I:") +
                            c.Messages[i].Text);
        }
        return lines;
    }
    // The bubbles shown, in the same form.
    static std::vector<std::string> Shown(YSEditConversation& editor) {
        // Built from the labels and text fields on screen and not from the story, so it also shows
        // text that has not been stored yet.
        std::vector<std::string> lines;
        for (int i = 0; i < editor.BubbleCount(); ++i)
            lines.push_back((Label(*editor.Bubble(i), "Owner") == "Entrant" ? "E:" : "I:") +
                            editor.Bubble(i)->GetBubbleText());
        return lines;
    }
    using StoryEditorOf<ByHandBoothTest>::Shown;

    // The whole text must match, not a part of it, and inactive objects are passed over, so a text
    // in a hidden panel does not count as printed.
    static bool PrintedSomewhere(const std::string& text) {
        for (UIText* t : FindObjectsByType<UIText>())
            if (t->gameObject().activeInHierarchy() && t->text == text) return true;
        return false;
    }
};

TEST_F(PersonConversationsAndNewspaperTest, LinesAndNewspaperAreWrittenSavedReadBackAndPlayedInTheBooth) {
    ExpectLogError noRules{"[RefBook] no rules for day index 0 of Ristova"};
    YSDaysManager* days = nullptr;
    YSPersonsManager* persons = nullptr;
    // The helper fills both pointers; if it fails, the test stops here and does not go on with
    // null ones.
    ASSERT_NO_FATAL_FAILURE(NewStoryWithOnePerson(days, persons));
    YSPersonButton* personButton = persons->PersonButton(0);
    EXPECT_FALSE(personButton->transform().Find("ConversationsButton")->gameObject().activeSelf())
        << "a random person says the standard lines";
    // Switches the person from random to written by hand, which brings up the button clicked next.
    ClickIn(*personButton, "RandomButton");
    ClickIn(*personButton, "ConversationsButton");
    ASSERT_TRUE(Shown("Canvas/ConversationTypesPanel"));
    EXPECT_FALSE(Shown("Canvas/PersonsPanel"));
    YSConversationTypeRowsManager* types = YSConversationTypeRowsManager::GetInstance();
    // Refers into the live story data, so the checks below see each change without saving. It
    // belongs to this opening of the editor and must not be used after the next OpenEditor.
    PersonSaveData& person = days->StoryData()->Days[0].Persons[0];

    // The first conversation is the farewell; the next takes the first free type.
    ClickPath(kAddType);
    ClickPath(kAddType);
    ASSERT_EQ(types->RowsCount(), 2);
    EXPECT_EQ(Label(*types->Row(0), "Value"), "Farewell");
    EXPECT_EQ(Label(*types->Row(1), "Value"), "First words");

    // Stepping goes round every type but "None" and the one the farewell has, and back to the start.
    YSConversationTypeRow& second = *types->Row(1);
    std::set<std::string> seen;
    const int allowed = second.GetAllowedVlaueCount();
    // The count still includes the type the farewell holds, so the round is one click shorter.
    // Were it 4, three clicks would have to give three different names, the third being
    // FirstConversation again; a repeated name would leave the set too small.
    for (int i = 0; i < allowed - 1; ++i) {
        ClickIn(second, "NextButton");
        const std::string name = second.GetValueName();
        EXPECT_NE(name, "None");
        EXPECT_NE(name, "FinalConversation");
        seen.insert(name);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), allowed - 1) << "every free type once";
    EXPECT_EQ(second.GetValueName(), "FirstConversation");
    EXPECT_EQ(person.Conversations[1].ConversationType, ConversationType::FirstConversation);

    // A third conversation; removing the second asks first and frees its type for the others.
    ClickPath(kAddType);
    ASSERT_EQ(types->RowsCount(), 3);
    EXPECT_EQ(Label(*types->Row(2), "Value"), "Approved at once");
    ClickIn(*types->Row(1), "RemoveButton");
    EXPECT_EQ(box->shown.back().title, "UI/ALERT");
    EXPECT_EQ(box->shown.back().body, "UI/your_story/stories/remove_conversation_alert");
    box->Press(1);  // no
    EXPECT_EQ(types->RowsCount(), 3);
    ClickIn(*types->Row(1), "RemoveButton");
    box->Press(0);  // yes
    ASSERT_EQ(types->RowsCount(), 2);
    ASSERT_EQ(person.Conversations.size(), 2u);
    // The rows close up after a removal: the third conversation had row number 2 and must now have
    // 1, with its type unchanged.
    EXPECT_EQ(person.Conversations[1].RowNumber, 1);
    EXPECT_EQ(person.Conversations[1].ConversationType, ConversationType::ApprovedFirst);
    // One step back lands on the type the removed conversation held, which shows that it is free
    // again.
    ClickIn(*types->Row(1), "PrevButton");
    EXPECT_EQ(Label(*types->Row(1), "Value"), "First words");
    EXPECT_EQ(person.Conversations[1].ConversationType, ConversationType::FirstConversation);

    // The farewell's lines: three typed, a fourth put in below the first, one moved, one removed.
    ClickIn(*types->Row(0), "EditButton");
    ASSERT_TRUE(Shown("Canvas/ConversationPanel"));
    EXPECT_FALSE(Shown("Canvas/ConversationTypesPanel"));
    YSEditConversation* editor = YSEditConversation::GetInstance();
    for (int i = 0; i < 3; ++i) ClickPath(kAddBubble);
    ASSERT_EQ(editor->BubbleCount(), 3);
    EXPECT_EQ(Label(*editor->Bubble(0), "Owner"), "Inspector") << "a new line is the inspector's";
    TypeInto(*editor->Bubble(0), "Text", "Thank you, officer.");
    TypeInto(*editor->Bubble(1), "Text", "To be struck out");
    TypeInto(*editor->Bubble(2), "Text", "Glory to the border.");
    // Both directions are tried: from Inspector, the next owner and the previous owner each have
    // to lead to Entrant.
    ClickIn(*editor->Bubble(0), "NextOwnerButton");
    ClickIn(*editor->Bubble(2), "PrevOwnerButton");
    ClickIn(*editor->Bubble(0), "AddBelowButton");
    ASSERT_EQ(editor->BubbleCount(), 4);
    EXPECT_EQ(Shown(*editor), (std::vector<std::string>{"E:Thank you, officer.", "I:", "I:To be struck out",
                                                        "E:Glory to the border."}));
    TypeInto(*editor->Bubble(1), "Text", "Move along.");
    // Up swaps the last two lines, which puts "To be struck out" at index 3. Down must leave it
    // there, so the removal below takes that line and no other.
    ClickIn(*editor->Bubble(3), "UpButton");
    ClickIn(*editor->Bubble(3), "DownButton");  // the last one down: no change
    const std::size_t asked = box->shown.size();
    ClickIn(*editor->Bubble(3), "RemoveButton");
    EXPECT_EQ(box->shown.size(), asked) << "a line goes without a question";
    const std::vector<std::string> farewell{"E:Thank you, officer.", "I:Move along.",
                                            "E:Glory to the border."};
    EXPECT_EQ(Shown(*editor), farewell);
    // Typing adds to the text already in the field. No add, move or removal follows, so Back alone
    // has to carry this last piece into the story.
    TypeInto(*editor->Bubble(2), "Text", " Go!");
    ClickPath("Canvas/ConversationPanel/BackButton");
    ASSERT_TRUE(Shown("Canvas/ConversationTypesPanel"));
    const std::vector<std::string> farewellTyped{"E:Thank you, officer.", "I:Move along.",
                                                 "E:Glory to the border. Go!"};
    EXPECT_EQ(Lines(person.Conversations[0]), farewellTyped) << "typed text reaches the story at Back";

    ClickIn(*types->Row(1), "EditButton");
    // The same editor object shows another conversation now; the farewell's lines must be gone
    // from it.
    EXPECT_EQ(editor->BubbleCount(), 0);
    ClickPath(kAddBubble);
    ClickIn(*editor->Bubble(0), "NextOwnerButton");
    TypeInto(*editor->Bubble(0), "Text", "Good morning, inspector.");
    ClickPath("Canvas/ConversationPanel/BackButton");
    ClickPath("Canvas/ConversationTypesPanel/BackButton");
    ASSERT_TRUE(Shown("Canvas/PersonsPanel"));
    ClickPath("Canvas/PersonsPanel/BackButton");

    // The day's newspaper: one, its texts in the day at Back.
    ClickIn(*days->DayButton(0), "NewspaperButton");
    ASSERT_TRUE(Shown("Canvas/NewspaperPanel"));
    EXPECT_FALSE(Shown("Canvas/DaysPanel"));
    YSNewspaperManager* newspapers = YSNewspaperManager::GetInstance();
    ClickPath(kAddNewspaper);
    ASSERT_EQ(newspapers->NewspapersCount(), 1);
    EXPECT_FALSE(Shown(kAddNewspaper)) << "a day has one newspaper";
    TypeInto(*newspapers->Newspaper(0), "MainTitle", "Border Opens Today");
    TypeInto(*newspapers->Newspaper(0), "SubDescription3", "Rain is expected.");
    const DaySaveData& day = days->StoryData()->Days[0];
    ASSERT_EQ(day.Newspapers.size(), 1u);
    // The newspaper's entry is in the day as soon as it is added, but the title typed above is not
    // there before Back.
    EXPECT_EQ(day.Newspapers[0].MainTitle, "");
    ClickPath("Canvas/NewspaperPanel/BackButton");
    ASSERT_TRUE(Shown("Canvas/DaysPanel"));
    EXPECT_EQ(day.Newspapers[0].MainTitle, "Border Opens Today");
    EXPECT_EQ(day.Newspapers[0].SubDescription3, "Rain is expected.");

    // The day asks for a passport (what the rules panel would write), so he hands papers over.
    RequiredDocumentsSaveData& required = days->StoryData()->Days[0].Rules.RequiredDocuments;
    required.IsInited = true;
    required.Documents = DocumentType::Passport;

    // Saved and read back equal.
    ClickPath("Canvas/DaysPanel/SaveButton");
    {
        auto saved = YSSaveDataManager::LoadStories();
        ASSERT_EQ(saved.size(), 1u);
        const PersonSaveData& back = saved[0]->Days[0].Persons[0];
        ASSERT_EQ(back.Conversations.size(), 2u);
        EXPECT_EQ(back.Conversations[0].ConversationType, ConversationType::FinalConversation);
        EXPECT_EQ(Lines(back.Conversations[0]), farewellTyped);
        EXPECT_EQ(back.Conversations[1].ConversationType, ConversationType::FirstConversation);
        EXPECT_EQ(Lines(back.Conversations[1]), std::vector<std::string>{"E:Good morning, inspector."});
        ASSERT_EQ(saved[0]->Days[0].Newspapers.size(), 1u);
        EXPECT_EQ(saved[0]->Days[0].Newspapers[0].MainTitle, "Border Opens Today");
        EXPECT_EQ(saved[0]->Days[0].Newspapers[0].SubDescription3, "Rain is expected.");
    }

    // The editor opened again shows them.
    OpenEditor();
    // The scene was opened anew, so the managers are fetched again here and below; the earlier
    // pointers belong to the previous opening.
    days = OpenDaysOfFirstStory();
    ASSERT_NE(days, nullptr);
    ClickIn(*days->DayButton(0), "PersonsButton");
    persons = YSPersonsManager::GetInstance();
    ClickIn(*persons->PersonButton(0), "ConversationsButton");
    types = YSConversationTypeRowsManager::GetInstance();
    ASSERT_EQ(types->RowsCount(), 2);
    EXPECT_EQ(Label(*types->Row(0), "Value"), "Farewell");
    EXPECT_EQ(Label(*types->Row(1), "Value"), "First words");
    ClickIn(*types->Row(0), "EditButton");
    editor = YSEditConversation::GetInstance();
    EXPECT_EQ(Label(Find("Canvas/ConversationPanel")->transform(), "Type"), "Farewell");
    EXPECT_EQ(Shown(*editor), farewellTyped);
    ClickPath("Canvas/ConversationPanel/BackButton");
    ClickPath("Canvas/ConversationTypesPanel/BackButton");
    ClickPath("Canvas/PersonsPanel/BackButton");
    ClickIn(*days->DayButton(0), "NewspaperButton");
    newspapers = YSNewspaperManager::GetInstance();
    ASSERT_EQ(newspapers->NewspapersCount(), 1);
    EXPECT_FALSE(Shown(kAddNewspaper));
    EXPECT_EQ(newspapers->Newspaper(0)
                  ->transform()
                  .Find("MainTitle")
                  ->gameObject()
                  .GetComponent<InputField>()
                  ->text(),
              "Border Opens Today");
    ClickPath("Canvas/NewspaperPanel/BackButton");

    // Test: the morning newspaper prints the texts; the entrant and the inspector say the lines.
    ASSERT_NO_FATAL_FAILURE(TestPlayDay(*days, 0, [&] {
        // Runs inside TestPlayDay, while the morning newspaper is up; after that call the texts
        // need not be on screen.
        EXPECT_TRUE(PrintedSomewhere("Border Opens Today"));
        EXPECT_TRUE(PrintedSomewhere("Rain is expected."));
    }));
    IConversationSystem* chat = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstEntrantOut(true, chat));
    const std::string& said = chat->TranscriptText();
    // The leading line break pins each text to the start of a line, so an entrant's line has no
    // colour tag before it, while the inspector's stands inside one. Each search starts at the
    // previous hit, which checks the order: the greeting comes first although the farewell is the
    // first conversation in the list.
    const std::size_t morning = said.find("\nGood morning, inspector.");
    ASSERT_NE(morning, std::string::npos) << said;
    const std::size_t thanks = said.find("\nThank you, officer.", morning);
    ASSERT_NE(thanks, std::string::npos) << said;
    const std::size_t along = said.find("\n<color=blue>Move along.</color>", thanks);
    ASSERT_NE(along, std::string::npos) << "the inspector's line: " << said;
    EXPECT_NE(said.find("\nGlory to the border. Go!", along), std::string::npos) << said;
}

TEST_F(PersonConversationsAndNewspaperTest, AStoryFileHoldingMoreThanThePanelsShowKeepsTheRest) {
    // Each message gives the stored count and the panel's limit. The 84 is the number of
    // conversation types without "None", so a new type changes it here and in the last checks.
    ExpectLogError newspapers{"[YourStory] the newspapers list holds 2 entries but shows only 1"};
    ExpectLogError conversations{"[YourStory] the conversations list holds 84 entries but shows only 20"};
    ExpectLogError lines{"[YourStory] the bubbles list holds 23 entries but shows only 20"};
    // An edited file: two newspapers, a person with a conversation of every type, 23 lines in the first.
    {
        // Built in code and saved directly, because the panels refuse to create this many entries.
        StorySaveData story;
        story.Days.resize(1);
        DaySaveData& day = story.Days[0];
        day.Newspapers.resize(2);
        day.Newspapers[0].MainTitle = "first";
        day.Newspapers[1].MainTitle = "second";
        day.Newspapers[1].Number = 1;
        PersonSaveData person;
        // The names come from the registered enum, so the list covers each type without being
        // written out. "None" is left out, and row numbers run from 0 to 83 in the enum's order.
        const std::vector<std::string> names = SelectRow::ValueNamesOf("ConversationType");
        for (const std::string& name : names) {
            if (name == "None") continue;
            ConversationSaveData c;
            c.RowNumber = static_cast<int>(person.Conversations.size());
            c.ConversationType = static_cast<ConversationType>(
                EnumRegistry::Instance().Find("ConversationType")->FindByName(name)->value);
            person.Conversations.push_back(c);
        }
        for (int i = 0; i < 23; ++i)
            person.Conversations[0].Messages.push_back(
                {i, "line " + std::to_string(i), BubbleTextOwner::Entrant});
        day.Persons.push_back(person);
        YSSaveDataManager::SaveStory(story, 0);
    }
    OpenEditor();
    YSDaysManager* days = OpenDaysOfFirstStory();
    ASSERT_NE(days, nullptr);

    ClickIn(*days->DayButton(0), "NewspaperButton");
    YSNewspaperManager* paper = YSNewspaperManager::GetInstance();
    EXPECT_EQ(paper->NewspapersCount(), 1);
    EXPECT_FALSE(Shown(kAddNewspaper));
    // Called directly because the button is hidden at the limit; the manager itself must refuse as
    // well.
    paper->AddNewspaper();
    EXPECT_TRUE(log.Contains("You can not create more than _maxAllowedNewspapersCount newspapers!"));
    TypeInto(*paper->Newspaper(0), "MainTitle", " edited");
    ClickPath("Canvas/NewspaperPanel/BackButton");

    ClickIn(*days->DayButton(0), "PersonsButton");
    YSPersonsManager* persons = YSPersonsManager::GetInstance();
    ClickIn(*persons->PersonButton(0), "ConversationsButton");
    YSConversationTypeRowsManager* types = YSConversationTypeRowsManager::GetInstance();
    EXPECT_EQ(types->RowsCount(), 20);
    ClickPath(kAddType);
    EXPECT_TRUE(log.Contains(
        "You can not create more than _maxAllowedConversationTypeRowCount ConversationTypeRow!"));
    // No type is free: stepping leaves the conversation on its own.
    const std::string before = types->Row(0)->GetValueName();
    // All 84 types are taken, also by conversations the panel does not show, so neither direction
    // has a type to go to.
    ClickIn(*types->Row(0), "NextButton");
    ClickIn(*types->Row(0), "PrevButton");
    EXPECT_EQ(types->Row(0)->GetValueName(), before);
    EXPECT_EQ(types->PersonData()->Conversations[0].ConversationType, ConversationType::RequestDocuments);

    ClickIn(*types->Row(0), "EditButton");
    YSEditConversation* editor = YSEditConversation::GetInstance();
    EXPECT_EQ(editor->BubbleCount(), 20);
    // Both ways of adding must be refused: at the end and below a given line.
    ClickPath(kAddBubble);
    ClickIn(*editor->Bubble(4), "AddBelowButton");
    EXPECT_TRUE(log.Contains("You can not create more than _maxAllowedbubbleCount bubble!"));
    TypeInto(*editor->Bubble(0), "Text", " edited");
    ClickIn(*editor->Bubble(5), "RemoveButton");
    EXPECT_EQ(editor->BubbleCount(), 20);
    EXPECT_EQ(editor->Bubble(19)->GetBubbleText(), "line 20") << "the next line moves into view";
    ClickPath("Canvas/ConversationPanel/BackButton");
    ClickPath("Canvas/ConversationTypesPanel/BackButton");
    ClickPath("Canvas/PersonsPanel/BackButton");
    ClickPath("Canvas/DaysPanel/SaveButton");

    auto saved = YSSaveDataManager::LoadStories();
    ASSERT_EQ(saved.size(), 1u);
    const DaySaveData& day = saved[0]->Days[0];
    // The second newspaper never had a place in the panel, yet it must be saved unchanged beside
    // the edited one.
    ASSERT_EQ(day.Newspapers.size(), 2u);
    EXPECT_EQ(day.Newspapers[0].MainTitle, "first edited");
    EXPECT_EQ(day.Newspapers[1].MainTitle, "second");
    const PersonSaveData& person = day.Persons[0];
    EXPECT_EQ(person.Conversations.size(), 84u);
    const auto& kept = person.Conversations[0].Messages;
    ASSERT_EQ(kept.size(), 22u);
    EXPECT_EQ(kept[0].Text, "line 0 edited");
    EXPECT_EQ(kept[5].Text, "line 6");
    EXPECT_EQ(kept[21].Text, "line 22");
}

}  // namespace
}  // namespace vk::test
