#include "engine/text/UnicodeInfo.h"

#include <hb.h>

#include <array>

namespace vk::unicode {
namespace {

uint32_t ScriptOf(char32_t c) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), c);
}

bool MarkOf(char32_t c) {
    if (c == 0x200C || c == 0x200D) return true;
    hb_unicode_general_category_t category = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// The layout asks these of every character each time a text is laid out; the alphabets the game shows
// (Latin, Greek, Cyrillic, Arabic, Persian and their punctuation) sit below U+0800 and are read from a
// table made once.
constexpr char32_t kTabled = 0x800;

struct Table {
    std::array<uint32_t, kTabled> script;
    std::array<bool, kTabled> mark;
    Table() {
        for (char32_t c = 0; c < kTabled; ++c) {
            script[c] = ScriptOf(c);
            mark[c] = MarkOf(c);
        }
    }
};

const Table& Tabled() {
    static const Table table;
    return table;
}

}  // namespace

uint32_t Script(char32_t c) {
    return c < kTabled ? Tabled().script[c] : ScriptOf(c);
}

bool IsCommonScript(uint32_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

bool IsMark(char32_t c) {
    return c < kTabled ? Tabled().mark[c] : MarkOf(c);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x2006) ||
           (c >= 0x2008 && c <= 0x200A) || c == 0x205F || c == 0x3000 || c == 0x200B;
}

bool BreaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF60) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace vk::unicode
