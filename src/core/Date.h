#pragma once
// The game calendar's date: the day a story day takes place on and every date printed on papers. Whatever
// calendar a story's numbers are meant in, the arithmetic treats them as a proleptic Gregorian date between
// the years 1 and 9999; month names are only labels chosen by language.

#include <compare>
#include <cstdint>
#include <string>

#include "core/DateFormat.h"
#include "core/LanguageType.h"

namespace vk {

struct Date {
    int Day = 0;
    int Month = 0;
    int Year = 0;

    constexpr Date() = default;
    // Year first. Only stores the numbers; the operations that need a real date check it.
    constexpr Date(int year, int month, int day) : Day(day), Month(month), Year(year) {}

    // The numeric date in the current language and date-format setting, native digits for Arabic and Persian.
    std::string ToString() const;
    // The same with Latin digits.
    std::string ToStringWithEngilshNumber() const;
    std::string converDateToString(bool withEnglishNumbers) const;
    std::string converDateToString(bool withEnglishNumbers, LanguageType language, DateFormat format) const;

    // The long date with a month name, in the current language (Latin digits). Throws std::invalid_argument
    // for a date that does not exist, except that Arabic and Persian give "error" for a month outside 1..12.
    std::string GetFormatDate() const;
    std::string GetFormatDate(LanguageType language, bool ristovaMainStory) const;

    // date + dayCount days across month and year ends. Throws for an invalid date or a result
    // outside 1..9999.
    static Date AddDay(Date date, int dayCount);
    // Whole years, plus one when the month difference exceeds 5. Throws std::invalid_argument "Current date
    // must be greater than birth date" unless the current date is strictly later.
    static int GetAge(Date currentDate, Date birthDate);
    // A day from startDate up to the day before endDate, each equally likely; endDate itself only when the
    // float draw hits its upper bound. Either order of the two dates works. Uses the engine's random source.
    static Date GetRandomDate(Date startDate, Date endDate);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
    bool IsValid() const;                         // a real Gregorian day in the years 1 to 9999

    // Days since 1 January of the year 1 (day 0): our stand-in for a date-and-time value at midnight.
    std::int64_t ToDayNumber() const;  // throws std::invalid_argument for an invalid date
    static Date FromDayNumber(std::int64_t dayNumber);

    // Year, then month, then day.
    friend constexpr bool operator==(const Date&, const Date&) = default;
    friend constexpr std::strong_ordering operator<=>(const Date& a, const Date& b) {
        if (auto c = a.Year <=> b.Year; c != 0) return c;
        if (auto c = a.Month <=> b.Month; c != 0) return c;
        return a.Day <=> b.Day;
    }

    // The date-format setting of the settings controller in the scene (MMDDYYYY without one) and whether the
    // Ristova main story is being played (it changes the Persian month names), both asked at every call.
    static DateFormat CurrentDateFormat();
    static bool IsRistovaMainStory();
};

}  // namespace vk
