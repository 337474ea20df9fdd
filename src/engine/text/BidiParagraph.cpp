#include "engine/text/BidiParagraph.h"

#include <fribidi.h>

#include <algorithm>

namespace vk {
namespace {

// Whether the character can lift any part of a left-to-right paragraph off level 0: right-to-left letters,
// Arabic digits and the explicit direction marks and controls. Without one, the levels are all 0.
bool MovesLevels(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || c == 0x061C ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// FriBidi's working arrays, kept between paragraphs (the layout runs on the main thread).
struct Scratch {
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    std::vector<FriBidiLevel> levels;
};

}  // namespace

BidiParagraph ResolveBidi(std::u32string_view paragraph, TextDirection direction) {
    BidiParagraph result;
    ResolveBidi(paragraph, direction, result);
    return result;
}

void ResolveBidi(std::u32string_view paragraph, TextDirection direction, BidiParagraph& result) {
    result.Levels.clear();
    result.RightToLeft = false;
    FriBidiParType base = direction == TextDirection::LeftToRight   ? FRIBIDI_PAR_LTR
                          : direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                    : FRIBIDI_PAR_ON;
    const auto n = static_cast<FriBidiStrIndex>(paragraph.size());
    if (n == 0) {
        result.RightToLeft = direction == TextDirection::RightToLeft;
        return;
    }
    if (direction != TextDirection::RightToLeft &&
        std::none_of(paragraph.begin(), paragraph.end(), MovesLevels)) {
        result.Levels.assign(paragraph.size(), 0);
        return;
    }
    thread_local Scratch scratch;
    scratch.types.resize(paragraph.size());
    scratch.brackets.resize(paragraph.size());
    scratch.levels.resize(paragraph.size());
    const auto* text = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    fribidi_get_bidi_types(text, n, scratch.types.data());
    fribidi_get_bracket_types(text, n, scratch.types.data(), scratch.brackets.data());
    if (fribidi_get_par_embedding_levels_ex(scratch.types.data(), scratch.brackets.data(), n, &base,
                                            scratch.levels.data()) == 0) {
        // FriBidi only fails on allocation; read the paragraph as one run in the asked direction.
        result.RightToLeft = direction == TextDirection::RightToLeft;
        result.Levels.assign(paragraph.size(), result.BaseLevel());
        return;
    }
    result.RightToLeft = FRIBIDI_IS_RTL(base);
    result.Levels.assign(scratch.levels.begin(), scratch.levels.end());
}

bool TakesParagraphLevelAtLineEnd(char32_t c) {
    FriBidiCharType type = fribidi_get_bidi_type(static_cast<FriBidiChar>(c));
    return FRIBIDI_IS_EXPLICIT_OR_SEPARATOR_OR_BN_OR_WS(type) || FRIBIDI_IS_ISOLATE(type);
}

void BidiCache::Resolve(std::u32string_view paragraph, TextDirection direction, BidiParagraph& out) {
    // Paragraphs without right-to-left letters or controls resolve at once; only the others are kept.
    if (direction != TextDirection::RightToLeft &&
        std::none_of(paragraph.begin(), paragraph.end(), MovesLevels)) {
        ResolveBidi(paragraph, direction, out);
        return;
    }
    _key.clear();
    _key.push_back(static_cast<char32_t>(direction));
    _key.append(paragraph);
    if (auto it = _entries.find(_key); it != _entries.end()) {
        _ages.splice(_ages.begin(), _ages, it->second.age);
        out.Levels.assign(it->second.levels.Levels.begin(), it->second.levels.Levels.end());
        out.RightToLeft = it->second.levels.RightToLeft;
        return;
    }
    ResolveBidi(paragraph, direction, out);
    while (_entries.size() >= _capacity) {
        _entries.erase(_ages.back());
        _ages.pop_back();
    }
    _ages.push_front(_key);
    _entries.emplace(_key, Entry{out, _ages.begin()});
}

void BidiCache::Clear() {
    _entries.clear();
    _ages.clear();
}

}  // namespace vk
