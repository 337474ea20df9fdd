// The developers' tools kept in the game: the content-check asset and its scene walk, the event-name print,
// the random yes/no table and the entrant creator reset, each from the scene format as testers place them.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/base/Random.h"
#include "engine/ui/UIText.h"
#include "papers/EntrantCreator.h"
#include "shell/qa/PrintEventName.h"
#include "shell/qa/QAUtility.h"
#include "shell/qa/RandomTrueFalseGenerator.h"
#include "shell/qa/TestSetAllFieldValue.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// Runs the developers' tools on components built from inline scene text and checks what they
// return, log or copy. Tests that count log entries clear the captured log after building their
// objects, so only the tool's own run is counted. Tools that produce a table give it as one block
// of text, which the helper here splits into rows so that single rows can be checked by index. It
// returns no extra empty row for a final newline, and no rows for empty text, which the exact size
// checks rely on.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class QaToolsTest : public ShellTest {};

TEST_F(QaToolsTest, TheCheckAssetLoadsWithItsReferencesAndWalksInactiveObjectsRootByRoot) {
    QAUtility* qa = QAUtility::GetInstance();
    ASSERT_NE(qa, nullptr);
    EXPECT_NE(qa->_localizationSystem.Get(), nullptr);
    EXPECT_NE(qa->EntrantAppearanceObjGroupList.Get(), nullptr);

    // A1 is inactive and lies under A, while Empty has no text component. The expected A, A1, B
    // therefore shows that inactive objects are visited, that a root's children come before the
    // next root, and that a root without a match adds nothing.
    BuildRoots(R"([
        {"Name": "A", "Components": [{"$type": "UIText"}],
         "Children": [{"Name": "A1", "Active": false, "Components": [{"$type": "UIText"}]}]},
        {"Name": "Empty"},
        {"Name": "B", "Components": [{"$type": "UIText"}]}])");
    std::vector<std::string> names;
    for (UIText* text : QAUtility::FindAllObjectsOfTypeExpensive<UIText>())
        names.push_back(text->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "B"}));

    std::vector<std::string> first;
    for (UIText* text : QAUtility::FindAllObjectsOfTypeExpensive<UIText>()) {
        first.push_back(text->gameObject().name());
        break;  // a caller that stops early
    }
    EXPECT_EQ(first, (std::vector<std::string>{"A"}));
}

TEST_F(QaToolsTest, TheEventNamesArePrintedOnceWithTheBannerAndThirteenNamesForEachOfTenDays) {
    BuildRoots(R"([{"Name": "Printer", "Components": [{"$type": "PrintEventName"}]}])");
    log.Clear();
    engine.RunFrames(3);
    int printed = 0;
    std::string text;
    // Only the entry holding the names is wanted, as other messages may be logged in the same
    // frames. The comma counts the entry and keeps its text in one statement.
    for (const LogLine& line : log.Lines())
        if (line.Text.find("TessuqeVirus_day") != std::string::npos) ++printed, text = line.Text;
    ASSERT_EQ(printed, 1);
    const auto lines = Lines(text);
    // One banner row and ten days of thirteen names make 131 rows. Day d starts at index 1 + 13 *
    // (d - 1), so day 1 fills 1 to 13 and day 2 starts at 14.
    ASSERT_EQ(lines.size(), 1u + 10 * 13);
    EXPECT_EQ(lines[0], std::string(17, '#') + std::string(17, '@') + std::string(20, '!'));
    EXPECT_EQ(lines[1], "TessuqeVirus_day1_correct_verification");
    EXPECT_EQ(lines[13], "TessuqeVirus_day1_alive_member");
    EXPECT_EQ(lines[14], "TessuqeVirus_day2_correct_verification");
    EXPECT_EQ(lines.back(), "TessuqeVirus_day10_alive_member");
}

TEST_F(QaToolsTest, TheYesNoTableHasTenFairDrawsADayUpToDayFifty) {
    struct Case {
        int firstDay;
        std::size_t lines;
    };
    // Day 50 is included, so a table has 51 - firstDay rows: 50 from day 1, one from day 50 and
    // none from day 51.
    for (const Case& c : {Case{1, 50}, Case{50, 1}, Case{51, 0}}) {
        const auto lines = Lines(RandomTrueFalseGenerator::Table(c.firstDay));
        ASSERT_EQ(lines.size(), c.lines) << c.firstDay;
        const std::regex shape(R"(day (\d+)(, [01]){10})");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(lines[i], m, shape)) << lines[i];
            EXPECT_EQ(std::stoi(m[1]), c.firstDay + static_cast<int>(i));
        }
    }
    // The fixed seed makes the draws repeatable. Fifty days of ten draws are 500, so a fair draw
    // gives about 250 ones, and the limits of 200 and 300 leave wide room on both sides.
    Random::InitState(7);
    const std::string table = RandomTrueFalseGenerator::Table(1);
    int ones = 0;
    // The comma in the search text keeps day numbers out of the count, since "day 1" has no comma
    // before its digit.
    for (std::size_t at = table.find(", 1"); at != std::string::npos; at = table.find(", 1", at + 1)) ++ones;
    EXPECT_GT(ones, 200);
    EXPECT_LT(ones, 300);

    // The button logs the table from the designer's first day.
    auto roots =
        BuildRoots(R"([{"Name": "Gen", "Components": [{"$type": "RandomTrueFalseGenerator", "_day": 49}]}])");
    log.Clear();
    roots[0]->GetComponent<RandomTrueFalseGenerator>()->GenerateRandomTrueFalseBtnClicked();
    ASSERT_EQ(log.Lines().size(), 1u);
    const auto logged = Lines(log.Lines()[0].Text);
    // Starting at day 49 leaves days 49 and 50, both in the single log entry.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[1].rfind("day 50, ", 0), 0u);
}

TEST_F(QaToolsTest, TheEntrantCreatorTakesTheRandomCreatorsValuesTwoSecondsAfterEnable) {
    auto roots = BuildRoots(R"([{"Name": "Reset", "Components": [{"$type": "TestSetAllFieldValue",
        "_entrantCreator": {"$ref": "data/booth/creators/YourStoryPerson3"},
        "_randomEntrantCreator": {"$ref": "data/booth/creators/RandomEntrant_TessuqeVirus"}}]}])");
    auto* reset = roots[0]->GetComponent<TestSetAllFieldValue>();
    ASSERT_NE(reset->_entrantCreator.Get(), nullptr);
    ASSERT_NE(reset->_randomEntrantCreator.Get(), nullptr);
    EntrantCreator& target = *reset->_entrantCreator.Get();
    const EntrantCreator& source = *reset->_randomEntrantCreator.Get();
    // The two names must differ beforehand, or their being equal at the end would prove nothing.
    ASSERT_NE(target._mainStoryName, source._mainStoryName);
    // The checks at 1.9 s and 2.1 s stand on either side of the two-second mark.
    engine.RunGameSeconds(1.9);
    EXPECT_NE(target._mainStoryName, source._mainStoryName);
    EXPECT_FALSE(log.Contains("after 2"));
    engine.RunGameSeconds(0.2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "after 2"));
    EXPECT_EQ(target._mainStoryName, source._mainStoryName);
}

TEST_F(QaToolsTest, AResetWithoutItsCreatorsIsLoggedAsAnError) {
    BuildRoots(R"([{"Name": "Reset", "Components": [{"$type": "TestSetAllFieldValue"}]}])");
    engine.RunGameSeconds(2.1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs both entrant creators"));
}

}  // namespace
}  // namespace vk::test
