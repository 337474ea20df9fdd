// The calendar date: texts by language and format, day arithmetic, the age rule and random dates.

#include "core/Date.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/Random.h"
#include "engine/text/BidiParagraph.h"
#include "engine/text/Utf8.h"
#include "support/EngineFixture.h"
#include "support/LanguageChoice.h"
#include "support/ModeFixtures.h"

namespace vk {
namespace {

using DateTest = test::EngineTest;
// A value that matches none of the three formats used here. The rows below pin the fallback: day
// first for English and German, year first for PerFa.
constexpr auto kOutOfRange = static_cast<DateFormat>(7);

// One row of the numeric table: the same date written for a language and a format.
struct NumericCase {
    LanguageType language;
    DateFormat format;
    const char* expected;
};

TEST_F(DateTest, NumericTextFollowsLanguageAndFormatWithoutLeadingZeros) {
    const Date date(1982, 1, 5);
    // PerFa writes the year first for MMDDYYYY as well as for YYYYMMDD. The Arabic rows mix two
    // digit blocks, U+06F0 for 1, 9, 8 and 2 and U+0660 for 5, and start with the Arabic letter
    // mark U+061C, after which both kinds of digit are laid out as Arabic numbers.
    const NumericCase cases[] = {
        {LanguageType::English, DateFormat::MMDDYYYY, "1/5/1982"},
        {LanguageType::English, DateFormat::DDMMYYYY, "5/1/1982"},
        {LanguageType::English, DateFormat::YYYYMMDD, "1982/1/5"},
        {LanguageType::English, kOutOfRange, "5/1/1982"},
        {LanguageType::Japanese, DateFormat::MMDDYYYY, "1/5/1982"},
        {LanguageType::German, DateFormat::MMDDYYYY, "1.5.1982"},
        {LanguageType::German, DateFormat::DDMMYYYY, "5.1.1982"},
        {LanguageType::German, DateFormat::YYYYMMDD, "1982.1.5"},
        {LanguageType::German, kOutOfRange, "5.1.1982"},
        {LanguageType::PerFa, DateFormat::MMDDYYYY, "۱۹۸۲/۱/۵"},
        {LanguageType::PerFa, DateFormat::DDMMYYYY, "۵/۱/۱۹۸۲"},
        {LanguageType::PerFa, DateFormat::YYYYMMDD, "۱۹۸۲/۱/۵"},
        {LanguageType::PerFa, kOutOfRange, "۱۹۸۲/۱/۵"},
        {LanguageType::Arabic, DateFormat::MMDDYYYY, "\u061C\u06F1\u06F9\u06F8\u06F2/\u06F1/\u0665"},
        {LanguageType::Arabic, DateFormat::DDMMYYYY, "\u061C\u0665/\u06F1/\u06F1\u06F9\u06F8\u06F2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(date.converDateToString(false, c.language, c.format), c.expected)
            << static_cast<int>(c.language) << " " << static_cast<int>(c.format);
    EXPECT_EQ(Date(1982, 11, 23).converDateToString(false, LanguageType::English, DateFormat::MMDDYYYY),
              "11/23/1982");
    // The first argument switches to Latin digits but keeps the order of the language, here year
    // first.
    EXPECT_EQ(date.converDateToString(true, LanguageType::PerFa, DateFormat::MMDDYYYY), "1982/1/5");
}

TEST_F(DateTest, NumericTextLogsTheFormatOnlyForLeftToRightNonGermanLanguages) {
    const Date date(1982, 1, 5);
    date.converDateToString(false, LanguageType::English, DateFormat::DDMMYYYY);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "----------- DateFormat: DDMMYYYY"));
    // Without this the line logged for English would still be there and the check for an empty log
    // below would fail.
    log.Clear();
    date.converDateToString(false, LanguageType::German, DateFormat::DDMMYYYY);
    date.converDateToString(false, LanguageType::Arabic, DateFormat::DDMMYYYY);
    date.converDateToString(false, LanguageType::PerFa, DateFormat::DDMMYYYY);
    EXPECT_TRUE(log.Lines().empty());
}

// Which part of the date (0 first written, 1 second, 2 third) the reader meets first, second and third, as
// the text is laid out in a paragraph of the language's direction.
std::vector<int> VisualPartOrder(const std::string& text, bool rightToLeft) {
    // Decoded to code points so that an index into the text is also an index into the bidi levels.
    const std::u32string chars = utf8::Decode(text);
    const BidiParagraph bidi =
        ResolveBidi(chars, rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight);
    // Separators and the letter mark keep -1 and are left out of the result. In "5/1/1982" the 5
    // gets part 0, the 1 part 1 and the four year digits part 2.
    std::vector<int> part(chars.size(), -1);
    int current = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'/' || chars[i] == U'.')
            ++current;
        else if (chars[i] != U'\u061C')
            part[i] = current;
    }
    // Reverse every run at or above each odd and even level, highest first, as the layout does.
    std::vector<std::size_t> order(chars.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Dereferencing the maximum needs at least one character, so the text must not be empty.
    const uint8_t top = *std::max_element(bidi.Levels.begin(), bidi.Levels.end());
    for (int level = top; level >= 1; --level)
        for (std::size_t i = 0; i < order.size();) {
            // Levels are looked up through order, not by position, because the earlier passes have
            // already moved characters.
            if (bidi.Levels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && bidi.Levels[order[j]] >= level) ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            // Continues behind the reversed run; starting inside it would turn part of it back.
            i = j;
        }
    // For a PerFa "5/1/1982" the digits and slashes sit at level 2 in a paragraph of level 1. The
    // passes for levels 2 and 1 cancel out, so the text stands left to right on the line, and this
    // last turn makes the reader meet parts 2, 1, 0.
    if (rightToLeft) std::reverse(order.begin(), order.end());  // the reader starts at the right
    std::vector<int> seen;
    // Neighbouring digits of one part give a single entry. A part torn apart by the layout would
    // appear twice, so such a date yields a different order instead of passing unnoticed.
    for (std::size_t index : order)
        if (part[index] >= 0 && (seen.empty() || seen.back() != part[index])) seen.push_back(part[index]);
    return seen;
}

TEST_F(DateTest, EveryDateOfALanguageReadsInOneOrderWhateverItsDigits) {
    // Arabic digits come from two blocks, so a date with a 4, 5 or 6 once showed its parts in another order.
    const struct {
        LanguageType language;
        bool rightToLeft;
    } languages[] = {{LanguageType::English, false},
                     {LanguageType::German, false},
                     {LanguageType::Arabic, true},
                     {LanguageType::PerFa, true}};
    for (const auto& l : languages)
        for (DateFormat format : {DateFormat::MMDDYYYY, DateFormat::DDMMYYYY, DateFormat::YYYYMMDD}) {
            // Keyed by reading order, with the first text that showed it as the value. One entry
            // means that the dates agree; with more, the failure message can quote two texts that
            // differ.
            std::map<std::vector<int>, std::string> orders;
            // Steps of 97 days give 174 dates from 1944 to the end of 1989, enough to vary the
            // digits of day, month and year without walking through each day.
            for (Date date(1944, 1, 1); date.Year < 1990; date = Date::AddDay(date, 97)) {
                const std::string text = date.converDateToString(false, l.language, format);
                orders.emplace(VisualPartOrder(text, l.rightToLeft), text);
            }
            EXPECT_EQ(orders.size(), 1u)
                << static_cast<int>(l.language) << " " << static_cast<int>(format) << ": "
                << orders.begin()->second << " and " << orders.rbegin()->second;
        }
}

// The same constant date gives a new text after each change, so neither language nor format may be
// remembered in the date. The long form follows the language only: changing the format leaves its
// order alone.
TEST_F(DateTest, TextsReadTheCurrentLanguageAndSettingAtEveryCall) {
    const Date date(1982, 1, 5);
    EXPECT_EQ(date.ToString(), "1/5/1982");  // nothing chosen: English, MMDDYYYY
    auto* settings = GameObject::Create("Settings")->AddComponent<test::FakeSettingController>();
    settings->Format = DateFormat::DDMMYYYY;
    test::ChooseLanguage(LanguageType::PerFa);
    EXPECT_EQ(date.ToString(), "۵/۱/۱۹۸۲");
    // Latin digits, but still in the chosen DDMMYYYY order.
    EXPECT_EQ(date.ToStringWithEngilshNumber(), "5/1/1982");
    EXPECT_EQ(date.GetFormatDate(), "5 فروردین 1982");
    test::ChooseLanguage(LanguageType::German);
    settings->Format = DateFormat::YYYYMMDD;
    EXPECT_EQ(date.ToString(), "1982.1.5");
    EXPECT_EQ(date.GetFormatDate(), "Der 5. Januar 1982");
}

// One row of the long-text table: a date and its text in a language.
struct LongCase {
    LanguageType language;
    Date date;
    const char* expected;
};

TEST_F(DateTest, LongTextUsesEachLanguagesPatternAndMonthNames) {
    const Date jan5(1982, 1, 5), nov23(1982, 11, 23);
    // Indo and Vietnamese share the English pattern, Japanese pads month and day to two digits,
    // and the last row pads the year 987 to four. Arabic and PerFa only pick a month name by
    // number, the eleventh for November, and leave day and year unconverted.
    const LongCase cases[] = {
        {LanguageType::English, jan5, "January 5, 1982"},
        {LanguageType::Indo, nov23, "November 23, 1982"},
        {LanguageType::Vietnamese, jan5, "January 5, 1982"},
        {LanguageType::Russian, jan5, "5 января 1982"},
        {LanguageType::Russian, nov23, "23 ноября 1982"},
        {LanguageType::German, nov23, "Der 23. November 1982"},
        {LanguageType::German, Date(1982, 3, 1), "Der 1. März 1982"},
        {LanguageType::Spanish, jan5, "5 de enero del 1982"},
        {LanguageType::Japanese, jan5, "1982年01月05日"},
        {LanguageType::Japanese, nov23, "1982年11月23日"},
        {LanguageType::Polish, jan5, "5 stycznia 1982"},
        {LanguageType::Polish, Date(1982, 9, 5), "5 września 1982"},
        {LanguageType::French, Date(1982, 8, 15), "15 août 1982"},
        {LanguageType::Portuguese, Date(1982, 3, 5), "5 março 1982"},
        {LanguageType::Arabic, jan5, "5 محرم 1982"},
        {LanguageType::Arabic, nov23, "23 ذوالقعده 1982"},
        {LanguageType::PerFa, nov23, "23 بهمن 1982"},
        {LanguageType::English, Date(987, 3, 9), "March 9, 0987"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.date.GetFormatDate(c.language, false), c.expected) << static_cast<int>(c.language);
}

TEST_F(DateTest, PersianMonthNamesAreGregorianInsideTheRistovaStory) {
    EXPECT_EQ(Date(1982, 1, 5).GetFormatDate(LanguageType::PerFa, false), "5 فروردین 1982");
    // With the flag set, the PerFa month list starts at March: month 1 gives مارس and month 12
    // gives فوریه.
    EXPECT_EQ(Date(1982, 1, 5).GetFormatDate(LanguageType::PerFa, true), "5 مارس 1982");
    EXPECT_EQ(Date(1982, 12, 5).GetFormatDate(LanguageType::PerFa, true), "5 فوریه 1982");
    // The Ristova choice changes only Persian.
    EXPECT_EQ(Date(1982, 1, 5).GetFormatDate(LanguageType::Arabic, true), "5 محرم 1982");

    // The mode query decides: the base story chosen from the main-stories menu, and nothing else.
    test::ChooseLanguage(LanguageType::PerFa);
    // Has to come before the first story choice, since it covers the case where no holder exists
    // yet.
    EXPECT_EQ(Date(1982, 1, 5).GetFormatDate(), "5 فروردین 1982");  // no scene-data holder
    test::ChooseMainStory(MainStoryName::Ristova);
    EXPECT_EQ(Date(1982, 1, 5).GetFormatDate(), "5 مارس 1982");
    test::ChooseMainStory(MainStoryName::TessuqeVirus);
    EXPECT_EQ(Date(1982, 1, 5).GetFormatDate(), "5 فروردین 1982");
    // Puts the Ristova name back before casual mode is chosen, so that the mode alone differs from
    // the case that gave مارس. A story name left in the data is not enough.
    test::SceneData().FisrtsceneSceneData.MainStoryName = MainStoryName::Ristova;
    test::ChooseCasual(true);
    EXPECT_EQ(Date(1982, 1, 5).GetFormatDate(), "5 فروردین 1982");
}

// The constructor accepts impossible dates, so the refusal comes from the formatting. Arabic and
// PerFa answer "error" for a month outside 1 to 12, yet 30 February has a valid month and throws
// there too.
TEST_F(DateTest, LongTextOfAMonthOutsideTheYearIsErrorInArabicAndPersianAndThrowsElsewhere) {
    EXPECT_EQ(Date(1982, 13, 5).GetFormatDate(LanguageType::Arabic, false), "error");
    EXPECT_EQ(Date(1982, 0, 5).GetFormatDate(LanguageType::PerFa, true), "error");
    EXPECT_THROW(Date(1982, 13, 5).GetFormatDate(LanguageType::English, false), std::invalid_argument);
    EXPECT_THROW(Date(1982, 2, 30).GetFormatDate(LanguageType::Arabic, false), std::invalid_argument);
}

struct AddCase {
    Date date;
    int days;
    Date expected;
};

TEST_F(DateTest, AddDayCrossesMonthsLeapDaysAndYears) {
    // Century years check the leap rule: 1900 has no 29 February, 2000 has one. For -400 from 5
    // January 1982, 5 days reach 31 December 1981, 365 more 31 December 1980, and the last 30 give
    // 1 December 1980. The final row spans the whole calendar.
    const AddCase cases[] = {
        {Date(1999, 12, 31), 1, Date(2000, 1, 1)},    {Date(1984, 3, 1), -1, Date(1984, 2, 29)},
        {Date(1983, 3, 1), -1, Date(1983, 2, 28)},    {Date(1900, 3, 1), -1, Date(1900, 2, 28)},
        {Date(2000, 3, 1), -1, Date(2000, 2, 29)},    {Date(1983, 1, 1), -1, Date(1982, 12, 31)},
        {Date(1982, 1, 5), -400, Date(1980, 12, 1)},  {Date(2023, 2, 28), 366, Date(2024, 2, 29)},
        {Date(1982, 4, 30), 1, Date(1982, 5, 1)},     {Date(1982, 4, 15), 0, Date(1982, 4, 15)},
        {Date(1, 1, 1), 3652058, Date(9999, 12, 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Date::AddDay(c.date, c.days), c.expected)
            << c.date.ToStringWithEngilshNumber() << " + " << c.days;
}

// Two kinds of refusal: invalid_argument for a start that is no real date, even if the sum would
// be one, and out_of_range for a valid start whose result leaves the years 1 to 9999.
TEST_F(DateTest, AddDayRefusesInvalidDatesAndResultsOutsideTheCalendar) {
    EXPECT_THROW(Date::AddDay(Date(1982, 2, 29), 1), std::invalid_argument);
    EXPECT_THROW(Date::AddDay(Date(1982, 4, 31), 1), std::invalid_argument);
    EXPECT_THROW(Date::AddDay(Date(), 1), std::invalid_argument);
    EXPECT_THROW(Date::AddDay(Date(9999, 12, 31), 1), std::out_of_range);
    EXPECT_THROW(Date::AddDay(Date(1, 1, 1), -1), std::out_of_range);
}

TEST_F(DateTest, DayNumbersCountEveryDayOfTheCalendarOnce) {
    // Walk the whole calendar one day at a time against a plain day/month/year counter.
    Date expected(1, 1, 1);
    // Day 0 is 1 January of year 1 and 3652058 is 31 December 9999, the same span as the last
    // AddDay row.
    for (std::int64_t n = 0; n <= 3652058; ++n) {
        Date got = Date::FromDayNumber(n);
        // Checks both directions, number to date and back, and FAIL leaves the test at the first
        // mismatch instead of reporting millions.
        if (got != expected || got.ToDayNumber() != n) {
            FAIL() << "day " << n << " is " << got.ToStringWithEngilshNumber();
        }
        // The increment inside the condition moves the day on in each round; the branches only
        // carry into month and year. Month lengths come from DaysInMonth, so this proves agreement
        // with that method, while the literal dates of the AddDay test pin the leap years.
        if (++expected.Day > Date::DaysInMonth(expected.Year, expected.Month)) {
            expected.Day = 1;
            if (++expected.Month > 12) {
                expected.Month = 1;
                ++expected.Year;
            }
        }
    }
}

// One row of the age table: the day of asking, the birth date and the age in years.
struct AgeCase {
    Date current;
    Date birth;
    int expected;
};

TEST_F(DateTest, AgeCountsYearsAndRoundsUpFromSixMonths) {
    // The rows fit this sum: the difference of the years, plus one if the current month number is
    // at least six above the birth month. July against January gives 30 + 1 = 31, June only 30. A
    // negative month difference takes nothing off, so January 1980 against December 1950 is still
    // 30.
    const AgeCase cases[] = {
        {Date(1980, 1, 5), Date(1950, 12, 10), 30},
        {Date(1980, 7, 1), Date(1950, 1, 10), 31},
        {Date(1980, 6, 30), Date(1950, 1, 10), 30},
        {Date(1951, 3, 10), Date(1950, 3, 20), 1},  // days count only within one month
        {Date(1980, 9, 1), Date(1980, 2, 1), 1},
        {Date(1980, 7, 1), Date(1980, 2, 28), 0},
        {Date(1980, 2, 2), Date(1980, 2, 1), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Date::GetAge(c.current, c.birth), c.expected) << c.current.ToStringWithEngilshNumber();
}

TEST_F(DateTest, AgeRefusesABirthDateThatIsNotEarlier) {
    // The rows fail on different parts of the date: equal dates, an earlier year, an earlier month
    // in the same year, and an earlier day in the same month.
    const std::pair<Date, Date> cases[] = {
        {Date(1980, 2, 1), Date(1980, 2, 1)},
        {Date(1979, 12, 31), Date(1980, 1, 1)},
        {Date(1980, 1, 31), Date(1980, 2, 1)},
        {Date(1980, 2, 1), Date(1980, 2, 9)},
    };
    for (const auto& [current, birth] : cases) {
        // Caught by hand instead of with EXPECT_THROW because the message is checked too.
        try {
            Date::GetAge(current, birth);
            ADD_FAILURE() << current.ToStringWithEngilshNumber() << " gave an age";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Current date must be greater than birth date");
        }
    }
}

TEST_F(DateTest, RandomDateCoversEachDayBeforeTheEndEqually) {
    const Date start(1984, 2, 27), end(1984, 3, 2);  // across a leap day
    std::map<std::int64_t, int> counts;
    // Day numbers as keys keep the map in calendar order, so its first entry is the earliest date
    // drawn.
    for (int i = 0; i < 4000; ++i) ++counts[Date::GetRandomDate(start, end).ToDayNumber()];
    ASSERT_EQ(counts.size(), 4u);  // 27, 28, 29 Feb and 1 Mar; the end only on an exact hit
    EXPECT_EQ(counts.begin()->first, start.ToDayNumber());
    // 4000 draws over four days give 1000 each on average with a standard deviation of about 27,
    // so a margin of 150 is very unlikely to fail by chance.
    for (const auto& [day, count] : counts) EXPECT_NEAR(count, 1000, 150) << day;
}

TEST_F(DateTest, RandomDateOfEqualOrReversedDatesStaysBetweenThem) {
    const Date day(1982, 6, 1);
    EXPECT_EQ(Date::GetRandomDate(day, day), day);
    const Date later = Date::AddDay(day, 10);
    for (int i = 0; i < 200; ++i) {
        // Start and end are swapped on purpose: the draw must still fall between them, both ends
        // allowed.
        Date d = Date::GetRandomDate(later, day);
        EXPECT_TRUE(day <= d && d <= later) << d.ToStringWithEngilshNumber();
    }
}

TEST_F(DateTest, RandomDateFollowsTheSeed) {
    Random::InitState(3);
    const Date first = Date::GetRandomDate(Date(1950, 1, 1), Date(1990, 1, 1));
    // Seeded again because the first draw has moved the generator on.
    Random::InitState(3);
    EXPECT_EQ(Date::GetRandomDate(Date(1950, 1, 1), Date(1990, 1, 1)), first);
}

TEST_F(DateTest, ComparisonTakesYearThenMonthThenDay) {
    EXPECT_TRUE(Date(1982, 5, 5) <= Date(1982, 5, 5));
    // Month and day are both larger on the left, so only a comparison that looks at the year first
    // gets this right.
    EXPECT_TRUE(Date(1982, 12, 31) <= Date(1983, 1, 1));
    EXPECT_FALSE(Date(1983, 1, 1) <= Date(1982, 12, 31));
    EXPECT_TRUE(Date(1982, 1, 31) <= Date(1982, 2, 1));
    EXPECT_TRUE(Date(1982, 2, 1) >= Date(1982, 2, 1));
    EXPECT_TRUE(Date(1982, 2, 2) > Date(1982, 2, 1));
}

TEST_F(DateTest, DefaultDateIsZeroAndInvalid) {
    // The zero date lies outside the calendar, which is why AddDay refuses it above.
    const Date date;
    EXPECT_EQ(date.Day, 0);
    EXPECT_EQ(date.Month, 0);
    EXPECT_EQ(date.Year, 0);
    EXPECT_FALSE(date.IsValid());
    EXPECT_TRUE(Date(2000, 2, 29).IsValid());
    EXPECT_FALSE(Date(1900, 2, 29).IsValid());
}

}  // namespace
}  // namespace vk
