/*
 * Writes a day, month and year as numeric or long text and does the calendar arithmetic. The text
 * methods without a language argument look up the current language, setting and story, then pass
 * them to the overloads that do the work. AddDay and GetRandomDate turn a date into a day number,
 * calculate there and turn the result back, while GetAge compares the fields directly. Long texts
 * and day numbers require a real date and throw otherwise; numeric texts print whatever the fields
 * hold.
 */
#include "core/Date.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "core/ISettingController.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/StringNumberConvertor.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace vk {
namespace {

using MonthTable = std::array<std::string_view, 12>;

constexpr std::int64_t kMinutesPerDay = 1440;
constexpr std::string_view kArabicLetterMark = "\u061C";
constexpr std::int64_t kDaysFromEpochToYear1 = 719162;  // days from 1 January 1 to 1 January 1970

// Month names as each culture writes them after a day number (Russian and Polish take the genitive).
constexpr MonthTable kEnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr MonthTable kRussianMonths = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                       "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
constexpr MonthTable kGermanMonths = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr MonthTable kSpanishMonths = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                       "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
constexpr MonthTable kPolishMonths = {"stycznia", "lutego",       "marca",     "kwietnia",
                                      "maja",     "czerwca",      "lipca",     "sierpnia",
                                      "września", "października", "listopada", "grudnia"};
constexpr MonthTable kFrenchMonths = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                      "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
constexpr MonthTable kPortugueseMonths = {"janeiro",  "fevereiro", "março",    "abril",
                                          "maio",     "junho",     "julho",    "agosto",
                                          "setembro", "outubro",   "novembro", "dezembro"};

// Arabic: the Hijri month names.
constexpr MonthTable kHijriPatterns = {
    "d محرم yyyy",         "d صفر yyyy",           "d ربیع الاول yyyy", "d ربیع الثانی yyyy",
    "d جمادی الاولی yyyy", "d جمادی الثانیه yyyy", "d رجب yyyy",        "d شعبان yyyy",
    "d رمضان yyyy",        "d شوال yyyy",          "d ذوالقعده yyyy",   "d ذوالحجه yyyy",
};
// Persian: the Persian solar month names.
constexpr MonthTable kPersianSolarPatterns = {
    "d فروردین yyyy", "d اردیبهشت yyyy", "d خرداد yyyy", "d تیر yyyy", "d مرداد yyyy", "d شهریور yyyy",
    "d مهر yyyy",     "d آبان yyyy",     "d آذر yyyy",   "d دی yyyy",  "d بهمن yyyy",  "d اسفند yyyy",
};
// Persian in the Ristova story: Gregorian names, month 1 shown as March and month 12 as February.
constexpr MonthTable kPersianGregorianPatterns = {
    "d مارس yyyy",    "d آوریل yyyy", "d می yyyy",     "d ژوئن yyyy",   "d جولای yyyy",  "d آگوست yyyy",
    "d سپتامبر yyyy", "d اکتبر yyyy", "d نوامبر yyyy", "d دسامبر yyyy", "d ژانویه yyyy", "d فوریه yyyy",
};

// Guards the code that relies on real fields: FormatPattern indexes a month table with Month - 1
// and makes no check itself.
void RequireValid(const Date& date) {
    if (!date.IsValid())
        throw std::invalid_argument(
            fmt::format("Invalid date: day {}, month {}, year {}", date.Day, date.Month, date.Year));
}

// The subset of the custom date pattern the long dates use: d, dd, MM, MMMM, yyyy, a backslash for a literal
// character; everything else is copied. Multi-byte UTF-8 never matches the ASCII letters.
std::string FormatPattern(std::string_view pattern, const Date& date, const MonthTable* months) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        // The next character is copied as it stands, so a literal d, M or y is not read as a
        // field. A lone backslash at the end is dropped.
        if (c == '\\') {
            if (i + 1 < pattern.size()) out += pattern[i + 1];
            i += 2;
            continue;
        }
        // Counts equal letters in a row; the count chooses the form of a field, such as d for 5
        // and dd for 05.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        if (c == 'd') {
            out += run >= 2 ? fmt::format("{:02}", date.Day) : fmt::format("{}", date.Day);
        } else if (c == 'M') {
            // A long month run without a table falls back to two digits.
            if (run >= 3 && months)
                out += (*months)[static_cast<std::size_t>(date.Month - 1)];
            else
                out += run >= 2 ? fmt::format("{:02}", date.Month) : fmt::format("{}", date.Month);
        } else if (c == 'y') {
            // The run length is the minimum width: with yyyy the year 85 gives 0085, while a
            // longer year is never cut.
            out += fmt::format("{:0{}}", date.Year, run);
        } else {
            // Copies the whole run, since i moves past all of it below. Multi-byte characters pass
            // through here byte by byte.
            out.append(run, c);
        }
        i += run;
    }
    return out;
}

}  // namespace

DateFormat Date::CurrentDateFormat() {
    const ISettingController* settings = FindSceneService<ISettingController>();
    return settings ? settings->GetDateFormat() : DateFormat::MMDDYYYY;
}
bool Date::IsRistovaMainStory() {
    return RunningMode::Current().IsRistovaMainStory();
}

std::string Date::ToString() const {
    return converDateToString(false);
}
std::string Date::ToStringWithEngilshNumber() const {
    return converDateToString(true);
}

std::string Date::converDateToString(bool withEnglishNumbers) const {
    return converDateToString(withEnglishNumbers, CurrentLanguageType(), CurrentDateFormat());
}

// The fields are not checked, so a default Date prints as 0/0/0 in the slash forms.
std::string Date::converDateToString(bool withEnglishNumbers, LanguageType language,
                                     DateFormat format) const {
    if (language == LanguageType::Arabic || language == LanguageType::PerFa) {
        // Right-to-left readers see the year first unless they asked for the day first.
        std::string text = format == DateFormat::DDMMYYYY ? fmt::format("{}/{}/{}", Day, Month, Year)
                                                          : fmt::format("{}/{}/{}", Year, Month, Day);
        // Returns before the digits are converted and the mark is added, so this text holds plain
        // ASCII.
        if (withEnglishNumbers) return text;
        text = StringNumberConvertor::ConvertToNativeLanguage(text, language);
        // Arabic digits come from two blocks (4, 5 and 6 are Arabic-Indic, the rest extended), which the
        // bidirectional algorithm classes differently: on its own, 1985/4/12 would show its parts in another
        // order than 1982/11/23. The leading Arabic letter mark (invisible) makes every digit Arabic-Indic
        // for it, so all dates read in one order.
        if (language == LanguageType::Arabic) text.insert(0, kArabicLetterMark);
        return text;
    }
    const bool german = language == LanguageType::German;
    if (!german) Log::Info("----------- DateFormat: {}", DateFormatName(format));
    const char* pattern = german ? "{}.{}.{}" : "{}/{}/{}";
    switch (format) {
        case DateFormat::MMDDYYYY:
            // The pattern is chosen at run time, so fmt::runtime is needed to bypass the
            // compile-time check of format strings.
            return fmt::format(fmt::runtime(pattern), Month, Day, Year);
        case DateFormat::YYYYMMDD:
            return fmt::format(fmt::runtime(pattern), Year, Month, Day);
        case DateFormat::DDMMYYYY:
            // Day first shares the return below with a format value outside the enumerators.
            break;
    }
    return fmt::format(fmt::runtime(pattern), Day, Month, Year);
}

std::string Date::GetFormatDate() const {
    return GetFormatDate(CurrentLanguageType(), IsRistovaMainStory());
}

std::string Date::GetFormatDate(LanguageType language, bool ristovaMainStory) const {
    if (language == LanguageType::Arabic || language == LanguageType::PerFa) {
        // Tested before RequireValid, which would throw for such a month. A bad day still throws,
        // and it is judged by Gregorian month lengths: day 30 of month 2 is refused even under a
        // Hijri name.
        if (Month < 1 || Month > 12) return "error";
        const MonthTable& table = language == LanguageType::Arabic ? kHijriPatterns
                                  : ristovaMainStory               ? kPersianGregorianPatterns
                                                                   : kPersianSolarPatterns;
        RequireValid(*this);
        // No month table is passed, because each of these patterns already contains its month
        // name.
        return FormatPattern(table[static_cast<std::size_t>(Month - 1)], *this, nullptr);
    }
    RequireValid(*this);
    switch (language) {
        case LanguageType::Russian:
            return FormatPattern("d MMMM yyyy", *this, &kRussianMonths);
        case LanguageType::German:
            // The capital D is not the day letter, so "Der" needs no backslash: 5 March 2020 gives
            // "Der 5. März 2020".
            return FormatPattern("Der d. MMMM yyyy", *this, &kGermanMonths);
        case LanguageType::Spanish:
            // The backslashes protect the d of "de" and "del": 5 March 2020 gives "5 de marzo del
            // 2020", where a bare d would print the day again.
            return FormatPattern("d \\de MMMM \\del yyyy", *this, &kSpanishMonths);
        case LanguageType::Japanese:
            return FormatPattern("yyyy年MM月dd日", *this, nullptr);
        case LanguageType::Polish:
            return FormatPattern("d MMMM yyyy", *this, &kPolishMonths);
        case LanguageType::French:
            return FormatPattern("d MMMM yyyy", *this, &kFrenchMonths);
        case LanguageType::Portuguese:
            return FormatPattern("d MMMM yyyy", *this, &kPortugueseMonths);
        // A language without its own case gets the English form, such as "March 5, 2020".
        default:
            return FormatPattern("MMMM d, yyyy", *this, &kEnglishMonths);
    }
}

bool Date::IsLeapYear(int year) {
    // Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Date::DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

bool Date::IsValid() const {
    // A month outside 1 to 12 needs no test of its own: DaysInMonth gives 0 for it, and no day is
    // both at least 1 and at most 0.
    return Year >= 1 && Year <= 9999 && Day >= 1 && Day <= DaysInMonth(Year, Month);
}

// Civil-date conversions over 400-year eras (the proleptic Gregorian cycle), shifted so that 1 January of the
// year 1 is day 0.
std::int64_t Date::ToDayNumber() const {
    RequireValid(*this);
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    const std::int64_t y = Year - (Month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // March becomes 0 and February 11.
    const std::int64_t mp = (Month + 9) % 12;
    // Five months from March have 153 days (31, 30, 31, 30, 31), and the integer division spreads
    // them correctly: 1 April has mp 1, (153 + 2) / 5 = 31, so it is day 31 counted from 0.
    const std::int64_t doy = (153 * mp + 2) / 5 + Day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days (400 * 365 + 97 leap days), and 719468 is the distance from 1 March
    // of year 0 to 1 January 1970. For 1 January of year 1, doe is 306, so this gives -719162 and
    // the next line brings it to 0.
    const std::int64_t sinceEpoch = era * 146097 + doe - 719468;
    return sinceEpoch + kDaysFromEpochToYear1;
}

// The inverse of ToDayNumber, with no range check: day -1 gives 31 December of year 0, which
// IsValid refuses. AddDay relies on this to detect a result out of range.
Date Date::FromDayNumber(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber - kDaysFromEpochToYear1 + 719468;
    // Subtracting 146096 makes the division round down for negative z: -1 falls in era -1, not 0.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Removes the leap days before dividing by 365. The last term matters on the final day of an
    // era: doe 146096 gives 145999 / 365 = 399, where without it 146000 / 365 would give a year
    // 400 that the era does not have.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula above: doy 30 gives 152 / 153 = 0, still March, and doy 31 gives
    // 157 / 153 = 1, April.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following civil year.
    const auto year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return Date(year, month, day);
}

// A negative dayCount goes back in time. 28 February 2024 plus 2 gives 1 March 2024, as the leap
// day counts.
Date Date::AddDay(Date date, int dayCount) {
    Date result = FromDayNumber(date.ToDayNumber() + dayCount);
    if (!result.IsValid())
        throw std::out_of_range(fmt::format("Adding {} days to {} leaves the years 1 to 9999", dayCount,
                                            date.ToStringWithEngilshNumber()));
    return result;
}

// Days count only when year and month are equal, and neither date is checked for being real.
int Date::GetAge(Date currentDate, Date birthDate) {
    const auto fail = [] { return std::invalid_argument("Current date must be greater than birth date"); };
    if (currentDate.Year != birthDate.Year) {
        if (currentDate.Year < birthDate.Year) throw fail();
        // A negative month difference subtracts nothing: the rule rounds up from half a year, never down.
        return currentDate.Year - birthDate.Year + (currentDate.Month - birthDate.Month > 5 ? 1 : 0);
    }
    if (currentDate.Month != birthDate.Month) {
        if (currentDate.Month < birthDate.Month) throw fail();
        return currentDate.Month - birthDate.Month > 5 ? 1 : 0;
    }
    // The same day also fails, since the current date must be later.
    if (currentDate.Day <= birthDate.Day) throw fail();
    return 0;
}

Date Date::GetRandomDate(Date startDate, Date endDate) {
    const std::int64_t start = startDate.ToDayNumber();
    const auto spanMinutes = static_cast<float>((endDate.ToDayNumber() - start) * kMinutesPerDay);
    // Whole minutes after start's midnight; floor to days so a draw before it (end < start) lands on an
    // earlier day.
    const auto minutes = static_cast<std::int64_t>(std::trunc(Random::Range(0.0f, spanMinutes)));
    std::int64_t days = minutes / kMinutesPerDay;
    // Integer division rounds towards zero, so a negative remainder needs one more day back: -1
    // minute gives day -1, while exactly -1440 has no remainder and stays at -1.
    if (minutes % kMinutesPerDay < 0) --days;
    return FromDayNumber(start + days);
}

}  // namespace vk
