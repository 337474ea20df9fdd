/*
 * Evaluates infix text in one pass with a stack of numbers and a stack of operators, and writes
 * values back as text. Each incoming operator first reduces the stacked ones of equal or higher
 * rank, and the end of the text reduces the rest. Malformed input throws std::invalid_argument,
 * while a division by zero yields an infinity or NaN that the formatter can write.
 */
#include "desk/CalculatorEngine.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace vk {

int CalculatorEngine::Precedence(char op) {
    if (op == '*' || op == '/') return 2;
    if (op == '+' || op == '-') return 1;
    return 0;
}

void CalculatorEngine::Apply(std::vector<double>& numbers, std::vector<char>& operators) {
    if (numbers.size() < 2 || operators.empty()) throw std::invalid_argument("the expression is incomplete");
    // The number pushed last is the right operand: for "8-3" the stack gives 3 first, then 8.
    double right = numbers.back();
    numbers.pop_back();
    double left = numbers.back();
    numbers.pop_back();
    char op = operators.back();
    operators.pop_back();
    switch (op) {
        case '*':
            numbers.push_back(left * right);
            break;
        case '/':
            numbers.push_back(left / right);
            break;
        case '+':
            numbers.push_back(left + right);
            break;
        // Only "-" is left here, because Evaluate pushes nothing but the four operators.
        default:
            numbers.push_back(left - right);
            break;
    }
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits and points, then an exponent when one follows ("E", an optional sign, digits).
std::string ReadNumber(std::string_view text, size_t& i) {
    size_t start = i;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == '.')) ++i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        // `j` looks ahead and `i` follows only when a digit confirms the exponent. "2E+3" is read
        // whole as 2000; "2E" is read as 2 and its letter is left for Evaluate to skip.
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return std::string(text.substr(start, i - start));
}

double ParseNumber(const std::string& s) {
    // One point at most in the mantissa; "1.2.3" is not a number.
    size_t mantissa = s.find_first_of("Ee");
    std::string m = s.substr(0, mantissa);
    // The first and last point differ only when there are at least two. Without any, both searches
    // return npos and the test passes.
    if (m.find('.') != m.rfind('.')) throw std::invalid_argument("'" + s + "' is not a number");
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it can't use, so the number counts only if all of it was
    // consumed. "5." passes as 5.
    if (end != s.c_str() + s.size()) throw std::invalid_argument("'" + s + "' is not a number");
    return v;
}

}  // namespace

double CalculatorEngine::Evaluate(std::string_view expression) {
    std::vector<double> numbers;
    std::vector<char> operators;
    bool negateNext = false;
    bool sawAnything = false;
    for (size_t i = 0; i < expression.size();) {
        char c = expression[i];
        if (IsDigit(c)) {
            double v = ParseNumber(ReadNumber(expression, i));
            numbers.push_back(negateNext ? -v : v);
            negateNext = false;
            sawAnything = true;
            continue;
        }
        if (IsOperator(c)) {
            // A minus before anything else is the sign of a shown negative result ("-2", "-Infinity").
            if (c == '-' && !sawAnything && !negateNext) {
                // The sign is folded into the first number, since an operator here would have no
                // left operand: "-2+5" gives 3. A second leading minus is pushed as an operator,
                // so "--2" throws.
                negateNext = true;
                ++i;
                continue;
            }
            // Equal ranks reduce at once, which groups to the left: "8-3-2" becomes 5-2 = 3. With
            // a strict comparison it would be 8-(3-2) = 7.
            while (!operators.empty() && Precedence(operators.back()) >= Precedence(c))
                Apply(numbers, operators);
            operators.push_back(c);
            sawAnything = true;
            ++i;
            continue;
        }
        // A shown "Infinity" or "NaN" typed on: its letters are skipped, and so is its sign.
        ++i;
    }
    while (!operators.empty()) Apply(numbers, operators);
    // Empty text leaves no number and "2 3" leaves two, as no operator joins them.
    if (numbers.size() != 1) throw std::invalid_argument("the expression has no single value");
    return numbers.back();
}

std::string CalculatorEngine::Format(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[40];
    // Fifteen digits hide binary rounding, so 0.1+0.2 is written as 0.3. The longest text, such as
    // "-1.23456789012345E-308", has 22 characters and fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

}  // namespace vk
