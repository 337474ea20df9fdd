// The postfix evaluator of task conditions: results of valid expressions and errors of malformed ones.

#include "core/LogicalExpressionUtility.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/Log.h"

namespace vk {
namespace {

// "True False and" style shorthand: operators are the words not/and/or/xor, in any case.
std::vector<LogicalElement> Parse(const std::string& text) {
    // Each word keeps its spelling, because handling upper and lower case is the evaluator's task;
    // the lower-case copy only decides whether the word is an operand. Every word that is not an
    // operand is marked as an operator by the second field.
    std::vector<LogicalElement> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        std::string lower = word;
        // std::tolower is undefined for negative values other than EOF, so the character goes
        // through unsigned char first.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // "maybe" is passed as an operand so that it reaches the evaluator's check of truth values
        // instead of its operator check.
        bool isOperand = lower == "true" || lower == "false" || lower == "maybe";
        out.push_back({word, !isOperand});
    }
    return out;
}

struct ValidCase {
    const char* expression;
    bool expected;
};

TEST(LogicalExpressionUtilityTest, ValidExpressionsGiveTheirValue) {
    // An empty expression counts as false. In the last case "True True and" gives true, "False
    // True or" gives true, "and" joins them to true and "not" turns that into false.
    const ValidCase cases[] = {
        {"", false},
        {"False", false},
        {"TRUE", true},
        {"True False and", false},
        {"True not", false},
        {"True False or False and", false},
        {"True False or", true},
        {"False False or not", true},
        {"true false NOT And", true},
        {"True True and False True or and not", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogicalExpressionUtility::ComputePostfixExpression(Parse(c.expression)), c.expected)
            << c.expression;
}

TEST(LogicalExpressionUtilityTest, OperandsMayCarryWhiteSpace) {
    // The elements are built by hand because Parse splits at white space and could not produce an
    // operand that contains it.
    EXPECT_TRUE(LogicalExpressionUtility::ComputePostfixExpression(
        {{" True ", false}, {"\tfalse", false}, {"or", true}}));
}

struct MalformedCase {
    const char* expression;
    const char* message;
};

TEST(LogicalExpressionUtilityTest, MalformedExpressionsFailWithAMessageNamingTheFault) {
    // Too few values is a fault of an operator that finds the stack short; values left over are a
    // fault seen at the end. In "True True True and" the operator takes two values and pushes one,
    // so two remain.
    const MalformedCase cases[] = {
        {"True False xor", "Invalid operator string"},
        {"and", "'and' has too few values"},
        {"not", "'not' has too few values"},
        {"True or", "'or' has too few values"},
        {"True False", "2 values are left"},
        {"True True True and", "2 values are left"},
        {"maybe", "'maybe' is not a valid truth value"},
    };
    for (const auto& c : cases) {
        try {
            LogicalExpressionUtility::ComputePostfixExpression(Parse(c.expression));
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << c.expression << " gave a value";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.expression << ": " << e.what();
        }
    }
}

// Where ComputePostfixExpression throws, IsConditionMet catches the fault, logs it and answers
// false. The message carries the caller's label, the reason and the words of the expression, so
// the faulty task can be found from the log.
TEST(LogicalExpressionUtilityTest, AConditionThatCannotBeEvaluatedIsLoggedAndNotMet) {
    LogCapture log;
    EXPECT_TRUE(LogicalExpressionUtility::IsConditionMet(Parse("True False or"), "task \"Bribe\""));
    // A condition that can be evaluated must leave no trace in the log.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(LogicalExpressionUtility::IsConditionMet(Parse("True False xor"), "task \"Bribe\""));
    EXPECT_FALSE(LogicalExpressionUtility::IsConditionMet(Parse("True and"), "task \"Smuggle\""));
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "task \"Bribe\" cannot be evaluated (Invalid operator string): "
                             "\"True False xor\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"True and\"; it counts as not met"));
}

}  // namespace
}  // namespace vk
