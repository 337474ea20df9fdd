#pragma once
// FriBidi's embedding levels for one paragraph (no newlines inside): odd levels read right to left.

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/TextLayoutRequest.h"

namespace vk {

struct BidiParagraph {
    std::vector<uint8_t> Levels;  // one per character
    bool RightToLeft = false;     // the paragraph's own direction (resolved from its text for Auto)
    uint8_t BaseLevel() const { return RightToLeft ? 1 : 0; }
};

BidiParagraph ResolveBidi(std::u32string_view paragraph, TextDirection direction);
// Whether the character, in the run of such characters that ends a line, takes the paragraph's level
// whatever level the paragraph gave it: white space, tabs and format controls (isolates, embeddings, zero
// widths). The paragraph's own end is settled by ResolveBidi; a line that wraps inside it is the layout's.
bool TakesParagraphLevelAtLineEnd(char32_t c);
// The same into `out`, whose room is kept.
void ResolveBidi(std::u32string_view paragraph, TextDirection direction, BidiParagraph& out);

// The levels of paragraphs resolved before, least recently used dropped first: resolving them is the
// costliest step of laying a right-to-left text out again after its runs are shaped.
class BidiCache {
public:
    explicit BidiCache(size_t capacity = 1024) : _capacity(capacity > 0 ? capacity : 1) {}
    void Resolve(std::u32string_view paragraph, TextDirection direction, BidiParagraph& out);
    void Clear();
    size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        BidiParagraph levels;
        std::list<std::u32string>::iterator age;
    };
    size_t _capacity;
    std::list<std::u32string> _ages;  // most recent first
    std::unordered_map<std::u32string, Entry> _entries;
    std::u32string _key;
};

}  // namespace vk
