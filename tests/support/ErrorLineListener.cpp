/*
 * Keeps logged error lines in a static list until an expectation, a handled notice or the end of
 * the test takes them out. Write counts an error line against a matching expectation or else holds
 * it, and a new expectation also claims matching lines held earlier. Judge turns what is left into
 * one gtest failure. Nothing is caught until Install has connected the log and gtest to these
 * functions.
 */
#include "support/ErrorLineListener.h"

#include "engine/base/LogHandled.h"
#include "support/ExpectLogError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace vk::test {
namespace {

// The most distinct lines one failure shows; the rest are counted.
constexpr int kLinesShown = 40;

// Logging is switched on again on both sides of a test, so a test that turned it off cannot hide
// the errors of the next.
class JudgeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Log::SetEnabled(true); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        ErrorLineListener::Judge();
        Log::SetEnabled(true);
    }
};

bool Matches(const std::string& text, const std::string& pattern) {
    return text.find(pattern) != std::string::npos;
}

}  // namespace

std::vector<ErrorLineListener::HeldLine>& ErrorLineListener::Held() {
    static std::vector<HeldLine> held;
    return held;
}

std::vector<ErrorLineListener::Expectation>& ErrorLineListener::Expectations() {
    static std::vector<Expectation> expectations;
    return expectations;
}

// The gtest list owns the appended listener. End events run in reverse order of appending, so
// Judge adds its failure before the default printer reports the result.
void ErrorLineListener::Install() {
    Log::SetSink(&ErrorLineListener::Write);
    SetLogHandledListener(&ErrorLineListener::Handled);
    ::testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<JudgeEachTest>().release());
}

void ErrorLineListener::Write(const LogLine& line) {
    Log::WriteToStderr(line);
    if (line.Level != LogLevel::Error) return;
    for (Expectation& e : Expectations())
        if (Matches(line.Text, e.pattern)) {
            // The first matching expectation takes the line and later ones do not count it.
            ++e.seen;
            return;
        }
    Held().push_back({line.Text});
}

void ErrorLineListener::Handled(const LogLine& line) {
    // Lines are known by their text: one the test has looked at is handled wherever it came.
    std::erase_if(Held(), [&](const HeldLine& h) { return h.text == line.Text; });
}

void ErrorLineListener::AddExpectation(const ExpectLogError* owner, std::string pattern) {
    // With 5 lines held and 2 matching, 3 remain and seen starts at 5 - 3 = 2, so the expectation
    // is already met.
    const auto before = Held().size();
    std::erase_if(Held(), [&](const HeldLine& h) { return Matches(h.text, pattern); });
    Expectations().push_back({owner, std::move(pattern), static_cast<int>(before - Held().size())});
}

int ErrorLineListener::RemoveExpectation(const ExpectLogError* owner) {
    auto& all = Expectations();
    auto it = std::find_if(all.begin(), all.end(), [&](const Expectation& e) { return e.owner == owner; });
    if (it == all.end()) return 0;
    const int seen = it->seen;
    all.erase(it);
    return seen;
}

int ErrorLineListener::Unexpected() {
    return static_cast<int>(Held().size());
}

void ErrorLineListener::Judge() {
    // Taken out before reporting, so no line carries over into the next test.
    std::vector<HeldLine> held = std::move(Held());
    Held().clear();
    if (held.empty()) return;
    // Distinct texts in the order first logged, each with how often it came.
    std::vector<std::string> order;
    // Lines A, B, A give the order A, B, with A marked "(2 times)", while the headline counts 3.
    std::map<std::string, int> times;
    for (const HeldLine& h : held)
        if (times[h.text]++ == 0) order.push_back(h.text);
    std::string shown;
    for (int i = 0; i < static_cast<int>(order.size()) && i < kLinesShown; ++i) {
        shown += "\n  error: " + order[i];
        if (times[order[i]] > 1) shown += " (" + std::to_string(times[order[i]]) + " times)";
    }
    if (static_cast<int>(order.size()) > kLinesShown)
        shown += "\n  ... and " + std::to_string(order.size() - kLinesShown) + " more distinct lines";
    ADD_FAILURE() << held.size() << " error line(s) this test did not expect (declare a provoked one with "
                  << "ExpectLogError):" << shown;
}

ExpectLogError::ExpectLogError(std::string pattern) : _pattern(pattern) {
    ErrorLineListener::AddExpectation(this, std::move(pattern));
}

ExpectLogError::~ExpectLogError() {
    if (ErrorLineListener::RemoveExpectation(this) == 0)
        ADD_FAILURE() << "expected an error line containing \"" << _pattern << "\", none was logged";
}

}  // namespace vk::test
