#pragma once
// Fails a test on an error line it did not expect. The test main installs it as the log's base sink: every
// line still goes to stderr, and every error line is held until the test ends. A line is expected when an
// ExpectLogError of the test names it, or when the test has looked at it through a LogCapture (Contains,
// Count). The held lines that are neither fail the test, each shown as it was logged.

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace vk::test {

class ErrorLineListener {
public:
    // Installs the sink, the handled-line listener and the gtest event listener that judges each test at its
    // end.
    static void Install();

    // Reports the error lines held so far that nothing expected, as one failure of the running test, and
    // forgets them. Called at the end of every test; a test of the listener itself may call it sooner.
    static void Judge();

    // Error lines held and not yet expected (for the listener's own tests).
    static int Unexpected();

private:
    friend class ExpectLogError;
    struct HeldLine {
        std::string text;
    };
    struct Expectation {
        const class ExpectLogError* owner;
        std::string pattern;
        int seen;
    };

    static void Write(const LogLine& line);
    static void Handled(const LogLine& line);
    static void AddExpectation(const ExpectLogError* owner, std::string pattern);
    static int RemoveExpectation(const ExpectLogError* owner);

    static std::vector<HeldLine>& Held();
    static std::vector<Expectation>& Expectations();
};

}  // namespace vk::test
