/*
 * Changes letter case by decoding UTF-8 to ICU's UTF-16 strings, mapping there and encoding back.
 * Title and sentence case use English rules, while plain upper and lower case use the root locale,
 * so the result does not depend on the device's language.
 */
#include "core/StringExtensions.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace vk {
namespace {

const icu::Locale& EnglishUs() {
    static const icu::Locale locale("en", "US");
    return locale;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// A word with cased letters and no lower-case one, such as "UN" or "NATO".
bool IsWhollyCapitals(const icu::UnicodeString& word) {
    bool anyUpper = false;
    // Steps by whole code points, so a surrogate pair is never split.
    for (int32_t i = 0; i < word.length(); i = word.moveIndex32(i, 1)) {
        const UChar32 c = word.char32At(i);
        if (u_isULowercase(c) || u_istitle(c)) return false;
        anyUpper = anyUpper || u_isUUppercase(c);
    }
    // Stays false for spaces, digits and punctuation, which have no case.
    return anyUpper;
}

}  // namespace

std::string StringExtensions::ToTitleCase(std::string_view str) {
    icu::UnicodeString text = FromUtf8(str);
    text.trim();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(EnglishUs(), status));
    // Without a word iterator the whole text is title-cased at once, so "UN" becomes "Un" on this
    // path.
    if (U_FAILURE(status) || !words) return ToUtf8(text.toTitle(nullptr, EnglishUs()));
    words->setText(text);
    icu::UnicodeString out;
    int32_t start = words->first();
    // The pieces between boundaries include spaces and punctuation, so appending each one in turn
    // rebuilds the full text.
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE; start = end, end = words->next()) {
        icu::UnicodeString word(text, start, end - start);
        if (!IsWhollyCapitals(word)) word.toTitle(nullptr, EnglishUs());
        out += word;
    }
    return ToUtf8(out);
}

std::string StringExtensions::ToSentenceCase(std::string_view str) {
    icu::UnicodeString text = FromUtf8(str);
    text.trim();
    if (text.isEmpty()) return {};
    // The first character may take two UTF-16 units, so its end is found by code point.
    const int32_t firstEnd = text.moveIndex32(0, 1);
    icu::UnicodeString first(text, 0, firstEnd);
    icu::UnicodeString rest(text, firstEnd);
    first.toUpper(EnglishUs());
    rest.toLower(EnglishUs());
    return ToUtf8(first + rest);
}

std::string StringExtensions::ToUpperCase(std::string_view str) {
    return ToUtf8(FromUtf8(str).toUpper(icu::Locale::getRoot()));
}

std::string StringExtensions::ToLowerCase(std::string_view str) {
    return ToUtf8(FromUtf8(str).toLower(icu::Locale::getRoot()));
}

}  // namespace vk
