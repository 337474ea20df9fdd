/*
 * Evaluates a condition given as postfix elements with a stack of truth values. Operands are
 * pushed, operators replace their values by a result, and the one value left at the end is the
 * answer. Malformed input throws inside the evaluation; IsConditionMet catches that, logs it and
 * answers false.
 */
#include "core/LogicalExpressionUtility.h"

#include <fmt/format.h>

#include "engine/base/AsciiText.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace vk {
namespace {

// Surrounding white space and letter case do not matter, so " TRUE " is true; the error quotes the
// name untrimmed, as the content has it.
bool ParseTruth(std::string_view name) {
    std::string_view trimmed = name;
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front())))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
        trimmed.remove_suffix(1);
    std::string lower = ToLowerAscii(trimmed);
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument(fmt::format("'{}' is not a valid truth value", name));
}

// `op` serves the message alone, naming the operator that ran short of values.
bool Pop(std::vector<bool>& stack, std::string_view op) {
    if (stack.empty())
        throw std::invalid_argument(fmt::format("Malformed postfix expression: '{}' has too few values", op));
    bool v = stack.back();
    stack.pop_back();
    return v;
}

}  // namespace

// "True False not and" pushes true and false, "not" turns the false into true, and "and" joins the
// two into true.
bool LogicalExpressionUtility::ComputePostfixExpression(const std::vector<LogicalElement>& expression) {
    if (expression.empty()) return false;
    std::vector<bool> stack;
    for (const LogicalElement& element : expression) {
        if (!element.IsOperator) {
            stack.push_back(ParseTruth(element.Name));
            continue;
        }
        // Operator names match in any letter case but, unlike operands, are not trimmed.
        std::string op = ToLowerAscii(element.Name);
        if (op == "not") {
            stack.push_back(!Pop(stack, op));
        } else if (op == "and" || op == "or") {
            // Both values are always popped: no short cut may leave one behind.
            bool right = Pop(stack, op);
            // The right operand was pushed last and so comes off first; a new operator that
            // depends on order must keep this sequence.
            bool left = Pop(stack, op);
            stack.push_back(op == "and" ? (left && right) : (left || right));
        } else {
            throw std::invalid_argument("Invalid operator string");
        }
    }
    // A condition list that leaves several values has lost an operator; answering with the top one would
    // silently drop the others.
    if (stack.size() != 1)
        throw std::invalid_argument(
            fmt::format("Malformed postfix expression: {} values are left, one expected", stack.size()));
    return stack.back();
}

bool LogicalExpressionUtility::IsConditionMet(const std::vector<LogicalElement>& expression,
                                              std::string_view owner) {
    try {
        return ComputePostfixExpression(expression);
    } catch (const std::invalid_argument& e) {
        Log::Error("The condition of {} cannot be evaluated ({}): \"{}\"; it counts as not met", owner,
                   e.what(), ToText(expression));
        return false;
    }
}

std::string LogicalExpressionUtility::ToText(const std::vector<LogicalElement>& expression) {
    std::string text;
    // Joins the names unchecked and unchanged, so a malformed expression can be logged as written.
    for (const LogicalElement& element : expression) {
        if (!text.empty()) text += ' ';
        text += element.Name;
    }
    return text;
}

}  // namespace vk
