#pragma once
// Postfix evaluation of task conditions: operands "True"/"False", operators "not", "and", "or".

#include <string>
#include <string_view>
#include <vector>

namespace vk {

struct LogicalElement {
    std::string Name;  // "True"/"False" in any letter case for an operand, else the operator's name
    bool IsOperator = false;
};

class LogicalExpressionUtility {
public:
    // An empty list gives false. A malformed expression (an unknown operand or operator, an operator short of
    // values, values left over at the end) throws std::invalid_argument naming the fault; an unknown
    // operator's message is "Invalid operator string".
    static bool ComputePostfixExpression(const std::vector<LogicalElement>& expression);
    // What the task and story conditions call: a malformed expression is logged with the expression and the
    // owner (the task or condition it belongs to) and counts as not met, so a bad content row never stops a
    // day.
    static bool IsConditionMet(const std::vector<LogicalElement>& expression, std::string_view owner);
    // The expression as the content writes it ("True False and").
    static std::string ToText(const std::vector<LogicalElement>& expression);
};

}  // namespace vk
