// The desk calculator: the evaluation rules as a table, results written as the calculator shows them and
// typed on from, the keys' preview and equals, and taps on the real desk's keys with scripted input (a slide
// of more than the drag threshold presses nothing); a paper laid on it hides its digits and keys.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "desk/Calculator.h"
#include "desk/CalculatorEngine.h"
#include "support/DeskFixture.h"
#include "support/DrawOrder.h"
#include "support/ExpectLogError.h"
#include "support/FakeEntrantInteractions.h"
#include "support/PaperDeskFixture.h"

namespace vk::test {
namespace {

TEST(CalculatorEngineTest, ExpressionsReadLeftToRightWithProductsFirst) {
    struct Case {
        const char* expression;
        const char* shown;  // nullptr: the expression does not evaluate
    };
    const Case cases[] = {
        {"2+3*4", "14"},
        {"8-3-2", "3"},
        {"8/4/2", "1"},
        {"0.1+0.2", "0.3"},
        {"2/3", "0.666666666666667"},
        {"7/0", "Infinity"},
        {"0/0", "NaN"},
        {"1 + (2)", "3"},
        {".5", "5"},
        {"1000000*1000000000", "1E+15"},
        {"1/100000", "1E-05"},
        {"100000000000000", "100000000000000"},
        // A shown result typed on: a negative one, one in exponent form.
        {"-2+3", "1"},
        {"-2*-3", nullptr},
        {"1E+15/1E+10", "100000"},
        {"1E-05*100000", "1"},
        {"Infinity*2", nullptr},  // its letters are skipped: "*2"
        {"Infinity2", "2"},
        {"", nullptr},
        {"5+", nullptr},
        {"5++3", nullptr},
        {"1.2.3", nullptr},
        {"*4", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        if (c.shown) {
            EXPECT_EQ(CalculatorEngine::Format(CalculatorEngine::Evaluate(c.expression)), c.shown);
        } else {
            EXPECT_THROW(CalculatorEngine::Evaluate(c.expression), std::invalid_argument);
        }
    }
    EXPECT_EQ(CalculatorEngine::Format(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(CalculatorEngine::Format(-2), "-2");
}

class CalculatorTest : public DeskTest {
protected:
    void SetUp() override {
        BuildDesk();
        calculator = desk->GetComponentInChildren<Calculator>();
        ASSERT_NE(calculator, nullptr);
    }
    Vector2 Key(const std::string& name) const {
        return ScreenOf(&calculator->transform().Find("Keys/" + name)->gameObject());
    }
    void Tap(const std::string& name) {
        script.ClickAt(Time::FrameCount() + 1, Key(name));
        engine.RunFrames(3);
    }
    Calculator* calculator = nullptr;
};

TEST_F(CalculatorTest, TypingPreviewsTheResultAndEqualsTypesOnFromIt) {
    EXPECT_EQ(calculator->ResultText(), "0");
    std::vector<std::pair<std::string, std::string>> steps = {
        {"Key2", "2"}, {"Plus", ""}, {"Key3", "5"}, {"Multiply", ""}, {"Key4", "14"}};
    for (const auto& [key, preview] : steps) {
        Tap(key);
        EXPECT_EQ(calculator->ResultText(), preview) << key;
    }
    EXPECT_EQ(calculator->Expression(), "2+3*4");
    Tap("Equals");
    EXPECT_EQ(calculator->ResultText(), "14");
    EXPECT_EQ(calculator->Expression(), "14");
    // A negative result goes on as a number.
    for (const char* k : {"Minus", "Key2", "Key0", "Equals", "Plus", "Key1"}) Tap(k);
    EXPECT_EQ(calculator->Expression(), "-6+1");
    EXPECT_EQ(calculator->ResultText(), "-5");
}

TEST_F(CalculatorTest, ClearBackspaceAndAnEmptyEqualsShowWhatTheyShould) {
    Tap("Equals");
    EXPECT_EQ(calculator->ResultText(), "Error");
    Tap("Key7");
    Tap("Back");
    EXPECT_EQ(calculator->Expression(), "");
    EXPECT_EQ(calculator->ResultText(), "0");
    Tap("Back");
    EXPECT_EQ(calculator->Expression(), "");
    Tap("Key7");
    Tap("Divide");
    Tap("Key0");
    EXPECT_EQ(calculator->ResultText(), "Infinity");
    Tap("Equals");
    EXPECT_EQ(calculator->Expression(), "Infinity");
    Tap("Clear");
    EXPECT_EQ(calculator->Expression(), "");
    EXPECT_EQ(calculator->ResultText(), "0");
}

TEST_F(CalculatorTest, AFingerThatSlidesOffAKeyPressesNothing) {
    Vector2 at = Key("Key5");
    Drag({at, at + Vector2{10, 0}});  // within the threshold: a press
    EXPECT_EQ(calculator->Expression(), "5");
    Drag({at, at + Vector2{15, 0}, at + Vector2{30, 0}, at});
    EXPECT_EQ(calculator->Expression(), "5");
}

class CalculatorUnderPapersTest : public PaperDeskTest {};

TEST_F(CalculatorUnderPapersTest, APaperLaidOnTheCalculatorHidesItsDigitsAndKeys) {
    BuildBooth();
    auto* calculator = desk->GetComponentInChildren<Calculator>();
    ASSERT_NE(calculator, nullptr);
    for (const char* c : {"1", "2", "+", "3"}) calculator->AddCharacter(c);
    DocumentController* papers = MakeEntrant(EveryPaperRecord());
    papers->PutDocuments();
    GameObject* passport = papers->PassportObjData()->InCheckingObj.Get();
    ASSERT_NE(passport, nullptr);
    const Vector3 at = calculator->transform().position();
    passport->transform().SetPosition({at.x, at.y, passport->transform().position().z});
    engine.RunFrames(1);
    EXPECT_TRUE(LiesUnder(calculator->gameObject(), *passport));
}

}  // namespace
}  // namespace vk::test
