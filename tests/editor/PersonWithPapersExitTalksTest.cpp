// A day of a player story test-played from the story editor: a person with papers, judged by hand at the
// booth, says the farewell the player wrote for him before he turns and, on his way out, the last words
// written for the verdict he got, not those for the other one.

#include <gtest/gtest.h>

#include <string>

#include "booth/MyGameManager.h"
#include "contracts/IConversationSystem.h"
#include "core/SceneService.h"
#include "editor/YSPersonsManager.h"
#include "papers/StorySaveData.h"
#include "support/ByHandFixture.h"
#include "support/ExpectLogError.h"
#include "support/StoryEditorFixture.h"

namespace vk::test {
namespace {

class PersonWithPapersExitTalksTest : public StoryEditorOf<ByHandBoothTest> {};

ConversationSaveData Talk(ConversationType type, const char* line) {
    ConversationSaveData c;
    c.ConversationType = type;
    c.Messages.push_back({0, line, BubbleTextOwner::Entrant});
    return c;
}

TEST_F(PersonWithPapersExitTalksTest, HeSaysHisFarewellAndTheLastWordsOfHisVerdict) {
    // As in the editor's own test play: the booth's reference book asks for the base story's rules.
    ExpectLogError noRules{"[RefBook] no rules for day index 0 of Ristova"};
    YSDaysManager* days = nullptr;
    YSPersonsManager* persons = nullptr;
    ASSERT_NO_FATAL_FAILURE(NewStoryWithOnePerson(days, persons));
    ClickIn(*persons->PersonButton(0), "RandomButton");
    PersonSaveData* person = persons->PersonButton(0)->PersonData;
    ASSERT_NE(person, nullptr);
    ASSERT_FALSE(person->IsRandomPerson);
    ASSERT_TRUE(person->HasDoc);
    person->Conversations = {
        Talk(ConversationType::FinalConversation, "Farewell, officer."),
        Talk(ConversationType::ApprovedFinallyHimselfChat, "Home at last."),
        Talk(ConversationType::DeniedFinallyHimselfChat, "I will try the other road."),
    };
    // The day asks for a passport (what the rules panel would write).
    RequiredDocumentsSaveData& required = days->StoryData()->Days[0].Rules.RequiredDocuments;
    required.IsInited = true;
    required.Documents = DocumentType::Passport;
    ClickPath("Canvas/PersonsPanel/BackButton");

    ASSERT_NO_FATAL_FAILURE(TestPlayDay(*days, 0));
    IConversationSystem* chat = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstEntrantOut(true, chat));
    // His last words are typed while he walks; give the bubble its time.
    engine.RunUntil([&] { return chat->TranscriptText().find("Home at last.") != std::string::npos; },
                    60 * 10);
    const std::string& said = chat->TranscriptText();
    const std::size_t farewell = said.find("Farewell, officer.");
    ASSERT_NE(farewell, std::string::npos) << said;
    EXPECT_NE(said.find("Home at last.", farewell), std::string::npos) << said;
    EXPECT_EQ(said.find("I will try the other road."), std::string::npos)
        << "the words of a denial: " << said;
}

}  // namespace
}  // namespace vk::test
