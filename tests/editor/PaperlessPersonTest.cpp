// A day of a player story test-played from the story editor: its person without papers steps up, says the
// lines the player wrote for him, in the order written and by the speakers chosen, says his farewell before
// he turns and his last words on his way out, and leaves without any paper reaching the desk; the day goes
// on with nobody left at the booth.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "booth/MyGameManager.h"
#include "booth/TalkingInteraction.h"
#include "contracts/IConversationSystem.h"
#include "contracts/ISectionManager.h"
#include "core/SceneService.h"
#include "editor/YSDaysManager.h"
#include "editor/YSSaveDataManager.h"
#include "editor/YSStoriesManager.h"
#include "engine/object/SceneQuery.h"
#include "engine/ui/Button.h"
#include "papers/StorySaveData.h"
#include "support/ExpectLogError.h"
#include "support/StoryEditorFixture.h"

namespace vk::test {
namespace {

class PaperlessPersonTest : public StoryEditorTest {
protected:
    // The editor's new story, given one day whose one person has no papers and four conversations.
    static void GiveTheStoryATalker(StorySaveData& story) {
        DaySaveData day;
        day.Description = "A visitor";
        PersonSaveData person;
        person.IsRandomPerson = false;
        person.HasDoc = false;
        auto talk = [](ConversationType type, std::vector<std::pair<std::string, BubbleTextOwner>> lines) {
            ConversationSaveData c;
            c.ConversationType = type;
            for (auto& [text, owner] : lines) c.Messages.push_back({0, text, owner});
            return c;
        };
        person.Conversations = {
            talk(ConversationType::FirstConversation,
                 {{"Good morning, I only came to talk.", BubbleTextOwner::Entrant},
                  {"Then talk quickly.", BubbleTextOwner::Inspector},
                  {"My brother crosses tomorrow; be kind to him.", BubbleTextOwner::Entrant}}),
            // One he never needs at the booth: nobody judges a man without papers.
            talk(ConversationType::ApprovedFirst, {{"Thank you, sir.", BubbleTextOwner::Entrant}}),
            talk(ConversationType::FinalConversation, {{"Farewell.", BubbleTextOwner::Entrant}}),
            talk(ConversationType::FinallyHimselfChat, {{"Safe roads to you.", BubbleTextOwner::Entrant}}),
        };
        day.Persons.push_back(std::move(person));
        story.Days.push_back(std::move(day));
    }
};

TEST_F(PaperlessPersonTest, ThePersonWithoutPapersSaysHisLinesAndLeaves) {
    // As in the editor's own test play, not ours: the booth's reference book asks for the base story's rules.
    ExpectLogError noRules{"[RefBook] no rules for day index 0 of Ristova"};
    OpenEditor();
    ClickPath(kAddStory);
    auto saved = YSSaveDataManager::LoadStories();
    ASSERT_EQ(saved.size(), 1u);
    GiveTheStoryATalker(*saved[0]);
    YSSaveDataManager::SaveStory(*saved[0], 0);
    OpenEditor();
    YSDaysManager* days = OpenDaysOfFirstStory();
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->DaysCount(), 1);
    ASSERT_NO_FATAL_FAILURE(TestPlayDay(*days, 0));
    MyGameManager* booth = MyGameManager::GetInstance();

    booth->CallNextEntrant(false);
    ASSERT_TRUE(engine.RunUntil([&] { return booth->CurrentEntrantAtOffice; }, 600));
    GameObject* person = booth->CurrentEntrantObj();
    ASSERT_NE(person, nullptr);
    EXPECT_NE(person->GetComponent<TalkingInteraction>(), nullptr) << "built from the talking template";
    IConversationSystem* chat = FindSceneService<IConversationSystem>();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return !booth->CurrentEntrantAtOffice; }, 60 * 90))
        << "he never left; transcript: " << chat->TranscriptText();
    // His words on the way out are typed while he walks; give the last bubble its time.
    engine.RunUntil([&] { return chat->TranscriptText().find("Safe roads to you.") != std::string::npos; },
                    60 * 10);
    const std::string& said = chat->TranscriptText();
    std::size_t at = 0;
    for (const char* line :
         {"Good morning, I only came to talk.", "Then talk quickly.",
          "My brother crosses tomorrow; be kind to him.", "Farewell.", "Safe roads to you."}) {
        const std::size_t found = said.find(line, at);
        ASSERT_NE(found, std::string::npos) << "\"" << line << "\" is missing or out of order in: " << said;
        at = found;
    }
    EXPECT_NE(said.find("<color=blue>Then talk quickly."), std::string::npos) << "the inspector's line";
    EXPECT_EQ(said.find("Thank you, sir."), std::string::npos) << "no verdict talk for a man without papers";
    EXPECT_FALSE(booth->PapersPuted) << "no papers reached the desk";
}

}  // namespace
}  // namespace vk::test
