// An entrant's arrival at the booth on a casual day in the real game scene: the inspector and the entrant
// greet each other first, then the inspector asks for the papers and the entrant hands them over; the papers
// come onto the counter after that exchange.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "booth/MyGameManager.h"
#include "contracts/IConversationSystem.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

class EntrantGreetingTest : public BoothDayTest {};

TEST_F(EntrantGreetingTest, TheGreetingComesBeforeTheRequestForThePapers) {
    OpenCasualBooth(1);
    IConversationSystem* chat = FindSceneService<IConversationSystem>();
    ASSERT_NE(chat, nullptr);
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    // Where the first of a conversation's lines stands in the transcript (npos: none of them).
    auto firstOf = [&](const char* kind) {
        std::size_t at = std::string::npos;
        for (const char* who : {"inspector_1", "inspector_2", "entrant_1", "entrant_2"}) {
            const std::string line = texts->GetTextByKey(std::string("chat/general/") + kind + "/" + who);
            at = std::min(at, chat->TranscriptText().find(line));
        }
        return at;
    };
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        if (!manager->CurrentEntrantAtOffice) CallTheNextEntrant();
        ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600)) << "no papers came";
        const std::size_t greeting = firstOf("greeting"), request = firstOf("request_documents");
        ASSERT_NE(greeting, std::string::npos) << chat->TranscriptText();
        ASSERT_NE(request, std::string::npos) << chat->TranscriptText();
        EXPECT_LT(greeting, request) << chat->TranscriptText();
        manager->CheckAndFinishPersonInteractions();
        ASSERT_TRUE(
            FastUntil([&] { return !manager->CurrentEntrantAtOffice || !manager->PapersPuted; }, 3600));
    }
}

}  // namespace
}  // namespace vk::test
