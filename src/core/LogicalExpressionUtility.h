#pragma once
// Postfix evaluation of task conditions: operands "True"/"False", operators "not", "and", "or".

#include <string>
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
};

}  // namespace vk
