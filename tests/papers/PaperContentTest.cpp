// The required-paper tables in resources match the tables the paper tests build in code, day by day and paper
// by paper, so the invariant tests cover the shipped content.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "papers/PaperTestSupport.h"

namespace vk::test {
namespace {

// Packs each paper into one number, kind times ten plus its count of conditions: kind 4 with one
// condition becomes 41. This stays unambiguous below ten conditions, and it compares how many
// there are, not which.
std::vector<std::vector<int>> Kinds(const std::vector<RequiredDocumentsInDay::DocList>& days) {
    std::vector<std::vector<int>> out;
    for (const auto& d : days) {
        // The row is added before its papers, so a day without papers still holds its place.
        out.emplace_back();
        for (const auto& e : d.Documents)
            out.back().push_back(static_cast<int>(e.Doc) * 10 + static_cast<int>(e.Conditions.size()));
    }
    return out;
}

// Must use the same packing as the overload above, or equal tables would compare as different.
std::vector<std::vector<int>> Kinds(const nlohmann::json& days) {
    std::vector<std::vector<int>> out;
    for (const auto& d : days) {
        out.emplace_back();
        for (const auto& e : d["Documents"])
            out.back().push_back(e["Doc"].get<int>() * 10 + static_cast<int>(e["Conditions"].size()));
    }
    return out;
}

TEST(PaperContent, TheShippedRequiredPaperTablesAreTheTestedOnes) {
    // The path starts from a build-time source directory, so the test runs from any working
    // directory.
    std::ifstream file(std::string(VK_SOURCE_DIR) +
                       "/resources/data/booth/required/RequiredDocumentsInDay.json");
    ASSERT_TRUE(file.good());
    const auto json = nlohmann::json::parse(file);
    PaperAssets assets;
    EXPECT_EQ(Kinds(json["_casualRequiredDocuments"]), Kinds(assets.required->_casualRequiredDocuments));
    EXPECT_EQ(Kinds(json["_endlessRequiredDocuments"]), Kinds(assets.required->_endlessRequiredDocuments));
    // Fatal, because the loop indexes both lists with one counter. Stories are matched by
    // position, so their order counts too.
    ASSERT_EQ(json["_storyRequiredDocuments"].size(), assets.required->_storyRequiredDocuments.size());
    for (std::size_t i = 0; i < assets.required->_storyRequiredDocuments.size(); ++i) {
        const auto& story = assets.required->_storyRequiredDocuments[i];
        EXPECT_EQ(json["_storyRequiredDocuments"][i]["MainStoryName"].get<int>(),
                  static_cast<int>(story.MainStoryName));
        EXPECT_EQ(Kinds(json["_storyRequiredDocuments"][i]["RequiredDocuments"]),
                  Kinds(story.RequiredDocuments));
    }
}

}  // namespace
}  // namespace vk::test
