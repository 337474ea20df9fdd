/*
 * Rewrites digits in UTF-8 text for the player's language in a single pass. Convert walks the
 * bytes and hands Latin digits to one callback and two-byte candidates to another; the public
 * methods differ only in the callbacks they supply. Bytes that neither callback takes are copied
 * unchanged.
 */
#include "core/StringNumberConvertor.h"

namespace vk {
namespace {

// UTF-8 of U+06F0 + d is DB B0+d; of U+0660 + d is D9 A0+d.
constexpr unsigned char kExtendedLead = 0xDB, kExtendedZero = 0xB0;
constexpr unsigned char kArabicIndicLead = 0xD9, kArabicIndicZero = 0xA0;

// Expects a digit from 0 to 9; 5 is written as the bytes DB B5.
void AppendExtended(std::string& out, int digit) {
    out += static_cast<char>(kExtendedLead);
    out += static_cast<char>(kExtendedZero + digit);
}
// Here 5 is written as D9 A5.
void AppendArabicIndic(std::string& out, int digit) {
    out += static_cast<char>(kArabicIndicLead);
    out += static_cast<char>(kArabicIndicZero + digit);
}
bool IsFourToSix(int digit) {
    return digit >= 4 && digit <= 6;
}

// Walks the text once; a lead byte of U+06xx is never a continuation byte, so two-byte matches are exact.
template <typename OnLatin, typename OnPair>
std::string Convert(std::string_view text, OnLatin onLatin, OnPair onPair) {
    std::string out;
    // Doubling is enough: a Latin digit grows from one byte to two, and a replaced pair stays at
    // two.
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and break the
        // comparisons with the lead bytes.
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= '0' && c <= '9') {
            onLatin(out, c - '0');
            continue;
        }
        if (i + 1 < text.size() && onPair(out, c, static_cast<unsigned char>(text[i + 1]))) {
            // Skips the second byte of the replaced pair; the loop's own step passes the first.
            ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

std::string StringNumberConvertor::ConvertToNativeLanguage(std::string_view text) {
    return ConvertToNativeLanguage(text, CurrentLanguageType());
}

std::string StringNumberConvertor::ConvertToNativeLanguage(std::string_view text, LanguageType language) {
    if (language == LanguageType::PerFa) return ConvertToPerfaNumbers(text);
    if (language == LanguageType::Arabic) return ConvertToArabicNumbers(text);
    return std::string(text);
}

std::string StringNumberConvertor::ConvertToPerfaNumbers(std::string_view text) {
    return Convert(text, AppendExtended, [](std::string& out, unsigned char lead, unsigned char next) {
        // May be negative or above 9 when the next byte is no digit; the range check below rejects
        // that before anything is appended.
        int digit = next - kArabicIndicZero;
        if (lead != kArabicIndicLead || !IsFourToSix(digit)) return false;
        AppendExtended(out, digit);
        return true;
    });
}

std::string StringNumberConvertor::ConvertToArabicNumbers(std::string_view text) {
    return Convert(
        text,
        [](std::string& out, int digit) {
            if (IsFourToSix(digit))
                AppendArabicIndic(out, digit);
            else
                AppendExtended(out, digit);
        },
        [](std::string& out, unsigned char lead, unsigned char next) {
            // Persian 5, DB B5, gives 5 here and is rewritten as D9 A5, while Persian 3 is refused
            // and copied as it stands.
            int digit = next - kExtendedZero;
            if (lead != kExtendedLead || !IsFourToSix(digit)) return false;
            AppendArabicIndic(out, digit);
            return true;
        });
}

}  // namespace vk
