// What the booth says when the player declares a discrepancy: every button of the declaration panel has a
// conversation of its own in the chat panel's general chats, the inspector naming what he found and the
// entrant giving in (a right declaration) or protesting (a wrong one), in the general list and the Persian
// one; a denial after a right declaration says why. The texts the tutorial and these replies use exist in all
// twelve languages.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/LocalizationSystem.h"
#include "engine/reflect/EnumRegistry.h"
#include "papers/DiscrepancyType.h"
#include "support/ChatFixture.h"

namespace vk::test {
namespace {

nlohmann::json ReadResource(const std::string& path) {
    std::ifstream in(VK_SOURCE_DIR "/resources/" + path);
    EXPECT_TRUE(in) << path;
    return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// Every member named `field` anywhere in a document, by the value it holds.
void Collect(const nlohmann::json& j, const std::string& field, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == field && it->is_string()) out.push_back(it->get<std::string>());
            Collect(*it, field, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) Collect(e, field, out);
    }
}

// The declaration buttons of the booth, as their right and wrong conversations (paired in button order).
std::vector<std::pair<ConversationType, ConversationType>> DeclarationConversations() {
    const nlohmann::json panel = ReadResource("prefabs/desk/DeclarationPanel.json");
    std::vector<std::string> right, wrong;
    Collect(panel, "_correctDiscrepancyDetectedConversation", right);
    Collect(panel, "_correctTrivialDiscrepancyDetectedConversation", right);
    Collect(panel, "_wrongDiscrepancyDetectedConversation", wrong);
    Collect(panel, "_wrongTrivialDiscrepancyDetectedConversation", wrong);
    EXPECT_EQ(right.size(), wrong.size());
    std::set<std::pair<ConversationType, ConversationType>> pairs;
    for (std::size_t i = 0; i < right.size() && i < wrong.size(); ++i) {
        auto r = ParseEnum<ConversationType>(right[i]);
        auto w = ParseEnum<ConversationType>(wrong[i]);
        EXPECT_TRUE(r && w) << right[i] << " " << wrong[i];
        // The forged passport is answered by the general "any discrepancy" chats.
        if (r && w && *r != ConversationType::AnyCorrectDiscrepancyDetected) pairs.insert({*r, *w});
    }
    return {pairs.begin(), pairs.end()};
}

class DeclarationRepliesTest : public ChatTest {
protected:
    // Plays a general chat to its end; its lines as the transcript keeps them ("I:" inspector, "E:" entrant).
    std::vector<std::string> Play(ConversationType type, ConversationArgs args = {}) {
        chat->ClearTranscript();
        bool done = false;
        chat->StartConversation(
            type, [&](bool) { done = true; }, {}, {}, true, std::move(args));
        const bool finished = engine.RunUntil(
            [&] {
                Time::SetTimeScale(10);
                return done;
            },
            60 * 60);
        Time::SetTimeScale(1);
        EXPECT_TRUE(finished) << EnumName(type);
        std::vector<std::string> lines;
        const std::string& all = chat->TranscriptText();
        for (std::size_t at = all.find('\n'); at != std::string::npos;) {
            const std::size_t next = all.find('\n', at + 1);
            std::string line =
                all.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
            const std::string blue = "<color=blue>";
            if (line.rfind(blue, 0) == 0)
                lines.push_back("I:" + line.substr(blue.size(), line.size() - blue.size() - 8));
            else
                lines.push_back("E:" + line);
            at = next;
        }
        return lines;
    }
};

TEST_F(DeclarationRepliesTest, EveryDeclarationGetsItsOwnClaimAndAnAnswerThatFitsItsVerdict) {
    const auto declarations = DeclarationConversations();
    ASSERT_GE(declarations.size(), 25u);
    for (LanguageType language : {LanguageType::English, LanguageType::PerFa}) {
        LocalizationSystem::GetInstance()->SetCurrentLanguage(language);
        Build(MainStoryName::Casual, true);
        const std::vector<std::string> generic = Play(ConversationType::AnyCorrectDiscrepancyDetected);
        std::set<std::string> claims;
        for (const auto& [right, wrong] : declarations) {
            SCOPED_TRACE(EnumName(right) + " " + std::to_string(static_cast<int>(language)));
            const std::vector<std::string> gives = Play(right);
            const std::vector<std::string> protests = Play(wrong);
            ASSERT_EQ(gives.size(), 2u);
            ASSERT_EQ(protests.size(), 2u);
            // The inspector speaks first and says the same whether he is right or not.
            EXPECT_EQ(gives[0].substr(0, 2), "I:");
            EXPECT_EQ(gives[0], protests[0]);
            EXPECT_GT(gives[0].size(), 2u);
            EXPECT_NE(gives[0], generic.front());
            claims.insert(gives[0]);
            EXPECT_EQ(gives[1].substr(0, 2), "E:");
            EXPECT_EQ(protests[1].substr(0, 2), "E:");
            EXPECT_GT(gives[1].size(), 2u);
            EXPECT_NE(gives[1], protests[1]);
        }
        EXPECT_EQ(claims.size(), declarations.size()) << "two declarations share their words";

        // The denial after a right declaration carries its reason in place of "{0}".
        const std::string reason = LocalizationSystem::GetInstance()->GetTextByKey(
            MainStoryName::Common, "chat/general/denial_reason/ExpiredPassport");
        const std::vector<std::string> denial =
            Play(ConversationType::RejectedAfterDiscrepancyDetected, {reason});
        ASSERT_FALSE(denial.empty());
        EXPECT_NE(denial[0].find(reason), std::string::npos) << denial[0];
        EXPECT_EQ(denial[0].find("{0}"), std::string::npos);
        Object::DestroyImmediate(panel);
    }
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::English);
}

// The keys that the tutorial's records, the general chats and the denial reasons name, in every language's
// general table; the denial lines keep their place for the reason.
TEST_F(DeclarationRepliesTest, TheTextsOfTheTutorialAndOfTheRepliesExistInTwelveLanguages) {
    std::vector<std::string> keys;
    Collect(ReadResource("prefabs/story/Tutorial.json"), "InstructionKey", keys);
    ASSERT_GE(keys.size(), 8u);
    std::vector<std::string> assets;
    Collect(ReadResource("prefabs/story/ChatPanel.json"), "$ref", assets);
    for (const std::string& asset : assets)
        if (asset.rfind("data/story/conversations/general/", 0) == 0)
            Collect(ReadResource(asset + ".json"), "MessageKey", keys);
    const EnumInfo* reasons = EnumRegistry::Instance().Find<DiscrepancyType>();
    ASSERT_NE(reasons, nullptr);
    for (const EnumEntry& e : reasons->entries)
        keys.push_back("chat/general/denial_reason/" + (e.name == "None" ? std::string("default") : e.name));

    for (const char* code : {"en", "ar", "ru", "de", "es", "ja", "pl", "fr", "pt", "id", "vi", "fa"}) {
        SCOPED_TRACE(code);
        std::map<std::string, std::string> table;
        const nlohmann::json file = ReadResource(std::string("localization/General_") + code + ".json");
        for (const auto& t : file["LocalizationTexts"])
            table[t["Key"].get<std::string>()] = t["Text"].get<std::string>();
        for (const std::string& key : keys) {
            auto it = table.find(key);
            ASSERT_NE(it, table.end()) << key;
            EXPECT_FALSE(it->second.empty()) << key;
        }
        for (const char* key : {"chat/general/rejected_after_discrepancy/inspector_1",
                                "chat/general/rejected_after_discrepancy/inspector_2"})
            EXPECT_NE(table[key].find("{0}"), std::string::npos) << key;
    }
}

}  // namespace
}  // namespace vk::test
