#include "engine/text/BidiParagraph.h"

#include <fribidi.h>

namespace vk {

BidiParagraph ResolveBidi(std::u32string_view paragraph, TextDirection direction) {
    BidiParagraph result;
    FriBidiParType base = direction == TextDirection::LeftToRight   ? FRIBIDI_PAR_LTR
                          : direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                    : FRIBIDI_PAR_ON;
    const auto n = static_cast<FriBidiStrIndex>(paragraph.size());
    if (n == 0) {
        result.RightToLeft = direction == TextDirection::RightToLeft;
        return result;
    }
    const auto* text = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> levels(paragraph.size());
    fribidi_get_bidi_types(text, n, types.data());
    fribidi_get_bracket_types(text, n, types.data(), brackets.data());
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) {
        // FriBidi only fails on allocation; read the paragraph as one run in the asked direction.
        result.RightToLeft = direction == TextDirection::RightToLeft;
        result.Levels.assign(paragraph.size(), result.BaseLevel());
        return result;
    }
    result.RightToLeft = FRIBIDI_IS_RTL(base);
    result.Levels.assign(levels.begin(), levels.end());
    return result;
}

}  // namespace vk
