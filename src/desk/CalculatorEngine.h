#pragma once
// Evaluates what was typed on the desk calculator: numbers and the four operators read left to right with
// "*" and "/" before "+" and "-", equal ranks grouped to the left; any other character is skipped. A number
// may carry an exponent ("1E+15") and the expression may begin with a minus, so a result the calculator
// shows can always be typed on from.

#include <string>
#include <string_view>
#include <vector>

namespace vk {

class CalculatorEngine {
public:
    // The value; throws std::invalid_argument for an expression that is not well formed.
    static double Evaluate(std::string_view expression);
    static bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }
    static int Precedence(char op);
    // One reduction: the top operator over the two top numbers.
    static void Apply(std::vector<double>& numbers, std::vector<char>& operators);
    // The value as the calculator writes it: up to 15 significant digits, exponent form from 1E+15 and at
    // 1E-05 and below, "Infinity", "-Infinity", "NaN".
    static std::string Format(double value);
};

}  // namespace vk
