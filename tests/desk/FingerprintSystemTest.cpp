// The fingerprint tool on the real desk: the button comes after a right name declaration of an armed tool,
// the sheet slides in, the record is filed under the name with the known alias (or "no known alias"), prints
// onto the desk, and the entrant's own print returns: the record's print unless his discrepancy is the name
// and fingerprint one.

#include <gtest/gtest.h>

#include <set>

#include "desk/FingerprintSystem.h"
#include "support/DeskFixture.h"
#include "support/FakeEntrantInteractions.h"

namespace vk::test {
namespace {

// Works the tool through direct calls and one scripted click, then reads the outcome from the
// scene objects, so the tests check what the player would see. In Target, EmptySheet and Print the
// argument picks one of two forms: true gives the one that lies in the right stack, false the one
// in the left.
class FingerprintSystemTest : public DeskTest {
protected:
    void SetUp() override {
        BuildDesk();
        tool = FingerprintSystem::GetInstance();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use tool
        // without checking it.
        ASSERT_NE(tool, nullptr);
        rules = std::make_unique<RecordingRules>();
        // The tool gets a bare pointer while the fixture keeps ownership, so rules has to live as
        // long as the tool may report to it. Tests that need another discrepancy call Initialize
        // again.
        tool->Initialize(TrivialDiscrepancyType::NameInIdCardAndPassport, rules.get());
    }
    RectTransform* Button() const {
        return desk->transform()
            .Find("ToolButtons/FingerprintButton")
            ->gameObject()
            .GetComponent<RectTransform>();
    }
    std::string RecordText(const char* field) const {
        return tool->Target(true)
            ->transform()
            .Find(std::string("Ltr/") + field)
            ->gameObject()
            .GetComponent<WorldTextRenderer>()
            ->text();
    }
    // Prints are compared by sprite pointer, so equality means the very same sprite and not merely
    // a similar picture.
    Sprite* RecordPrint() const {
        return tool->Target(true)
            ->transform()
            .Find("print")
            ->gameObject()
            .GetComponent<SpriteRenderer>()
            ->sprite();
    }
    Sprite* ReturnedPrint() const {
        return tool->Print(true)
            ->transform()
            .Find("print")
            ->gameObject()
            .GetComponent<SpriteRenderer>()
            ->sprite();
    }
    FingerprintSystem* tool = nullptr;
    std::unique_ptr<RecordingRules> rules;
};

TEST_F(FingerprintSystemTest, TheButtonComesOnlyAfterARightDeclarationOfAnArmedTool) {
    // A positive x is the parked position and -7 the shown one.
    float hidden = Button()->anchoredPosition().x;
    EXPECT_GT(hidden, 0.f);
    tool->OnNameDiscrepancyButtonClicked(true,
                                         ConversationType::AnyCorrectDiscrepancyDetected);  // papers not out
    // The slide is over within about 0.2 s, so after 0.3 s a button that had started by mistake
    // would be visible.
    engine.RunGameSeconds(0.3);
    EXPECT_FALSE(tool->ButtonShown());
    tool->Activate();
    tool->OnNameDiscrepancyButtonClicked(false, ConversationType::AnyWrongDiscrepancyDetected);
    engine.RunGameSeconds(0.3);
    EXPECT_FALSE(tool->ButtonShown());
    // With no chat engine in the scene the conversation is over at once.
    tool->OnNameDiscrepancyButtonClicked(true, ConversationType::AnyCorrectDiscrepancyDetected);
    engine.RunFrames(3);
    EXPECT_FALSE(tool->ButtonShown());  // still sliding
    engine.RunGameSeconds(0.2);
    EXPECT_TRUE(tool->ButtonShown());
    EXPECT_FLOAT_EQ(Button()->anchoredPosition().x, -7);
}

TEST_F(FingerprintSystemTest, PressingTheButtonSlidesTheSheetInAndFilesTheRecordUnderTheName) {
    tool->Activate();
    tool->SetCurEntrantName("Ivo Maren");
    tool->SetAliasName("Iva Moren");
    tool->ShowFingerPrintBtn();
    engine.RunGameSeconds(0.3);
    // The click is booked for the coming frame, at (1228, 480), so the frames run next must
    // include it. The button has to be out by then, hence the 0.3 s wait before.
    script.ClickAt(Time::FrameCount() + 1, {1280 - 52, 360 + 120});  // the button, at the right edge
    engine.RunFrames(3);
    ASSERT_TRUE(tool->IsRunning());
    EXPECT_TRUE(rules->fingerprinted);
    // With the left edge of the view at world x 0, the camera stands at half the width, so
    // doubling its x gives the right edge. The sheet comes to rest 3.5 units inside it.
    float edge = desk->transform().Find("BoothCamera")->position().x * 2;
    EXPECT_NEAR(Pos(tool->EmptySheet(true)).y, 3.42f, 1e-4);
    engine.RunGameSeconds(0.6);
    EXPECT_NEAR(Pos(tool->EmptySheet(true)).x, edge - 3.5f, 1e-3);
    EXPECT_TRUE(drag->RightStack().Contains(tool->EmptySheet(true)));
    EXPECT_TRUE(drag->LeftStack().Contains(tool->EmptySheet(false)));
    EXPECT_EQ(RecordText("name"), "Ivo Maren");
    EXPECT_EQ(RecordText("alias"), "Iva Moren");
    EXPECT_FALSE(tool->ButtonShown());
    // A second declaration while running does not bring the button back.
    tool->OnNameDiscrepancyButtonClicked(true, ConversationType::AnyCorrectDiscrepancyDetected);
    engine.RunGameSeconds(0.3);
    EXPECT_FALSE(tool->ButtonShown());
}

TEST_F(FingerprintSystemTest,
       TheRecordPrintsOntoTheDeskAndTheEntrantsPrintMatchesItWithoutTheThumbDiscrepancy) {
    tool->Activate();
    tool->OperateFingerprintSystem();
    tool->GetFingerprintPaper();
    // The record climbs from -2.5 to 2.5 in about five seconds, so it passes 0 halfway. The looser
    // tolerance there allows for frame steps.
    EXPECT_NEAR(Pos(tool->Target(true)).y, -2.5f, 1e-4);
    engine.RunGameSeconds(2.5);
    EXPECT_NEAR(Pos(tool->Target(true)).y, 0, 0.05);
    engine.RunGameSeconds(2.6);
    EXPECT_NEAR(Pos(tool->Target(true)).y, 2.5f, 1e-4);
    tool->GiveFingerprint();
    EXPECT_EQ(ReturnedPrint(), RecordPrint());
    EXPECT_TRUE(drag->LeftStack().Contains(tool->Print(false)));
    EXPECT_EQ(RecordText("alias"), "No known alias");  // none was set
    EXPECT_EQ(RecordText("name"), "");                 // nor a name
}

TEST_F(FingerprintSystemTest, WithTheThumbDiscrepancyTheReturnedPrintIsNeverTheRecords) {
    // One round could differ from the record by luck. Thirty rounds must all differ and also bring
    // up at least four different prints, so a fixed substitute would fail.
    std::set<Sprite*> seen;
    for (int i = 0; i < 30; ++i) {
        tool->Initialize(TrivialDiscrepancyType::None, rules.get());
        tool->Activate();
        tool->SetAliasName("Iva Moren");
        tool->SetThumbDiscrepancy(true);
        tool->OperateFingerprintSystem();
        EXPECT_EQ(RecordText("alias"), "No known alias");
        tool->GiveFingerprint();
        // A null sprite would also differ from the record's print, so it is ruled out before the
        // comparison.
        ASSERT_NE(ReturnedPrint(), nullptr);
        EXPECT_NE(ReturnedPrint(), RecordPrint());
        seen.insert(ReturnedPrint());
        tool->Deactivate();
    }
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(FingerprintSystemTest, AnAliasBelongsToOneEntrantAndIsGoneForTheNext) {
    tool->Activate();
    tool->SetAliasName("Iva Moren");
    tool->Deactivate();
    // From here the calls play the next entrant, for whom no alias is set.
    tool->Initialize(TrivialDiscrepancyType::None, rules.get());
    tool->Activate();
    tool->OperateFingerprintSystem();
    EXPECT_EQ(RecordText("alias"), "No known alias");
}

TEST_F(FingerprintSystemTest, FewerThanTwoPrintsUnderTheThumbDiscrepancyIsADataFaultWithAFallback) {
    auto* prints = dynamic_cast<SpriteDataList*>(engine.Assets().Load("data/desk/FingerprintPrints"));
    // The list is cut before the tool runs. With a single print left no different one can be
    // chosen, so the record's own print comes back and an error is logged.
    prints->Sprites.resize(1);
    tool->Activate();
    tool->SetThumbDiscrepancy(true);
    tool->OperateFingerprintSystem();
    tool->GiveFingerprint();
    EXPECT_EQ(ReturnedPrint(), RecordPrint());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs at least two"));
}

}  // namespace
}  // namespace vk::test
