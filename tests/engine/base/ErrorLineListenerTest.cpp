// The test main's error-line listener: an error line nobody expected fails the test that logged it; one the
// test declared, or looked at through a LogCapture, does not; a declared error that never came fails too.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "support/ErrorLineListener.h"
#include "support/ExpectLogError.h"

namespace vk {
namespace {

using test::ErrorLineListener;
using test::ExpectLogError;

// Judge is called inside the macro so that the failure it raises is caught there. The macro wants
// exactly one failure, so the two equal lines must come out as a single entry with a count.
TEST(ErrorLineListenerTest, AnUnexpectedErrorFailsTheTestAndShowsTheLine) {
    EXPECT_NONFATAL_FAILURE(
        {
            Log::Error("door {} jammed", 3);
            Log::Error("door {} jammed", 3);
            ErrorLineListener::Judge();
        },
        "error: door 3 jammed (2 times)");
    // Judging also empties the list, so the lines logged on purpose above don't count again when
    // this test ends.
    EXPECT_EQ(ErrorLineListener::Unexpected(), 0);
}

TEST(ErrorLineListenerTest, ErrorsTheTestDeclaredOrLookedAtPass) {
    const struct {
        const char* how;
        // The declaration or capture is local to the function, so its destructor has run before
        // the count is read.
        std::function<void()> logAndHandle;
    } kWays[] = {
        {"declared before",
         [] {
             ExpectLogError e{"jammed"};
             Log::Error("door jammed");
         }},
        {"declared after it came",
         [] {
             // The order doesn't matter: a declaration also claims a matching line that is already
             // waiting to be judged.
             Log::Error("door jammed");
             ExpectLogError e{"jammed"};
         }},
        {"asserted on through a forwarding capture",
         [] {
             LogCapture log{true};
             Log::Error("door jammed");
             EXPECT_TRUE(log.Contains(LogLevel::Error, "jammed"));
         }},
        {"counted through a forwarding capture",
         [] {
             LogCapture log{true};
             Log::Error("door jammed");
             EXPECT_EQ(log.Count(LogLevel::Error), 1);
         }},
        {"taken by a capture that forwards nothing",
         [] {
             LogCapture log;
             Log::Error("door jammed");
         }},
        {"only a warning", [] { Log::Warning("door creaks"); }},
    };
    for (const auto& way : kWays) {
        way.logAndHandle();
        EXPECT_EQ(ErrorLineListener::Unexpected(), 0) << way.how;
        // Starts the next way from zero. If this way left a line over, it is reported here and not
        // charged to the one after it.
        ErrorLineListener::Judge();
    }
}

// Two lines are left over: the error logged after the declaration's scope, and the window error
// that the capture passed on but nobody asked about. Asking for a warning doesn't excuse an error
// in the same capture. Both must arrive in one failure, since the macro accepts no more than one.
TEST(ErrorLineListenerTest, WhatADeclarationOrACaptureDoesNotCoverStillFails) {
    {
        ExpectLogError e{"jammed"};
        Log::Error("door jammed");
    }
    Log::Error("door jammed again");  // after the declaration ended
    {
        LogCapture log{true};
        Log::Error("window broken");
        Log::Warning("door creaks");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "door"));  // looks at another line only
    }
    EXPECT_EQ(ErrorLineListener::Unexpected(), 2);
    EXPECT_NONFATAL_FAILURE(ErrorLineListener::Judge(), "error: window broken");
}

TEST(ErrorLineListenerTest, ADeclaredErrorThatNeverCameFails) {
    // The inner braces end the declaration's life inside the macro, where the failure raised by
    // its destructor can be caught.
    EXPECT_NONFATAL_FAILURE({ ExpectLogError e{"door jammed"}; }, "\"door jammed\", none was logged");
}

}  // namespace
}  // namespace vk
