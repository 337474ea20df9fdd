/*
 * Turns a family name and style into a small integer id and answers questions about that id from
 * tables it fills as they are asked. A request goes through a few recent answers, then a table
 * keyed by lower-case family, and only then to fontconfig, whose match is loaded through FreeType.
 * One loaded face can stand behind several ids that differ only in which styles are faked.
 * Fallback choices and glyph coverage are remembered per character in blocks of 256. Loading can
 * grow the face and entry tables, so references into them must not be kept across it.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"

namespace vk {

namespace {

// FT_Done_FreeType also frees faces still open in the library, so the library has to outlive each
// face handle held here.
struct FreeTypeDeleter {
    void operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }
    void operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }
};
struct HarfBuzzDeleter {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct FontconfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};

// Which characters of a block of 256 a face shows, asked of FreeType once per character.
struct CoverageBlock {
    std::array<std::uint64_t, 4> known{};
    std::array<std::uint64_t, 4> shown{};
};

// Members are destroyed in reverse order, so the HarfBuzz font goes before the FreeType handle.
// The HarfBuzz face under it holds its own reference to that FreeType face.
struct LoadedFace {
    std::unique_ptr<FT_FaceRec_, FreeTypeDeleter> ft;
    std::unique_ptr<hb_font_t, HarfBuzzDeleter> hb;
    FontMetrics metrics;
    std::string family;
    // Coverage by block of 256 characters (the first 0x110000 / 256 blocks), made as characters are asked.
    std::vector<std::unique_ptr<CoverageBlock>> coverage;
};

// The fallback chosen for each character a primary font lacks, by block of 256 characters.
struct FallbackBlock {
    std::array<FontId, 256> font;
    // A fresh block must read as "not chosen yet" everywhere. Zero would not do, since 0 is a real
    // font id, and -1 already means NoFont.
    FallbackBlock() { font.fill(kUnchosen); }
    static constexpr FontId kUnchosen = -2;
};

struct FontEntry {
    int face = 0;
    bool syntheticBold = false;
    bool syntheticItalic = false;
};

// What fontconfig chose for a request, before the face is loaded.
struct Match {
    std::string file;
    int index = 0;
    std::string family;
    // fontconfig hands back its nearest font even when the family is not installed, so this tells
    // a real hit from a substitute.
    bool familyMatches = false;
};

// Folds ASCII letters only; the bytes of other UTF-8 characters pass through unchanged, so "Noto
// Sans" and "noto sans" share a key.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

FontMetrics ReadMetrics(FT_Face face) {
    FontMetrics m;
    // Guards later divisions by the em: a face that reports no em size gets 1000.
    m.UnitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
    m.Ascender = face->ascender;
    m.Descender = face->descender;
    // Without a stated height the line is the ascender-descender span: 800 and -200 give 800 -
    // (-200) = 1000.
    m.LineHeight = face->height > 0 ? face->height : m.Ascender - m.Descender;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The cap height field exists only from version 2 of the OS/2 table. Otherwise seven tenths of
    // the em stands in, so an em of 1000 gives 700.
    m.CapHeight =
        os2 != nullptr && os2->version >= 2 && os2->sCapHeight > 0 ? os2->sCapHeight : m.UnitsPerEm * 7 / 10;
    return m;
}

}  // namespace

struct FontLibrary::Impl {
    // Declared first so that it is destroyed last, after the faces below that were opened from it.
    std::unique_ptr<FT_LibraryRec_, FreeTypeDeleter> freetype;
    std::unique_ptr<FcConfig, FontconfigDeleter> config;
    std::vector<LoadedFace> faces;
    std::vector<FontEntry> entries;
    // Keyed by file and face index, as one file can hold several faces. It keeps a face from being
    // opened twice when different families or styles lead to it.
    std::map<std::pair<std::string, int>, int> faceByFile;
    // Keyed by face index, faked bold and faked italic, so equal combinations share one id.
    std::map<std::tuple<int, bool, bool>, FontId> entryByFace;
    std::map<std::tuple<std::string, bool, bool>, FontId> byFamily;
    std::vector<std::vector<std::unique_ptr<FallbackBlock>>> fallbackByEntry;  // [primary][block]
    std::unordered_set<std::string> reportedMissing;
    // The last few answers of Find, as asked (every layout asks for its family).
    struct RecentFind {
        std::string family;
        bool bold = false;
        bool italic = false;
        FontId id = NoFont;
    };
    std::array<std::optional<RecentFind>, 4> recent;
    size_t nextRecent = 0;

    std::optional<Match> Query(FcPattern* pattern, bool bold, bool italic, std::string_view family) const {
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // Both substitutions must run before FcFontMatch: the first applies the configuration's
        // rules, the second fills in whatever the pattern still leaves open.
        FcConfigSubstitute(config.get(), pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        std::unique_ptr<FcPattern, FontconfigDeleter> found(FcFontMatch(config.get(), pattern, &result));
        if (!found) return std::nullopt;
        FcChar8* file = nullptr;
        if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
        Match match;
        match.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &match.index);
        std::string wanted = Lower(family);
        FcChar8* name = nullptr;
        // A font may list several family names, for instance in different languages. The first is
        // kept for display unless one equals the requested name, ignoring ASCII case. With no
        // family asked for, as in QueryCharacter, familyMatches stays false.
        for (int i = 0; FcPatternGetString(found.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            std::string candidate = reinterpret_cast<const char*>(name);
            if (i == 0) match.family = candidate;
            if (!wanted.empty() && Lower(candidate) == wanted) {
                match.familyMatches = true;
                match.family = candidate;
            }
        }
        return match;
    }

    std::optional<Match> QueryFamily(std::string_view family, bool bold, bool italic) const {
        std::unique_ptr<FcPattern, FontconfigDeleter> pattern(FcPatternCreate());
        std::string name(family);
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
        return Query(pattern.get(), bold, italic, family);
    }

    std::optional<Match> QueryCharacter(char32_t character, bool bold, bool italic) const {
        std::unique_ptr<FcPattern, FontconfigDeleter> pattern(FcPatternCreate());
        std::unique_ptr<FcCharSet, FontconfigDeleter> set(FcCharSetCreate());
        // The character set only steers the match; the font returned may still lack the character,
        // so FontFor checks the glyph itself.
        FcCharSetAddChar(set.get(), character);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, set.get());
        return Query(pattern.get(), bold, italic, {});
    }

    // Opens the face unless its file and index are loaded already, then finds or makes the entry
    // for that face with the styles that must be faked. A file that cannot be opened gives NoFont
    // and leaves the tables as they were.
    FontId Load(const Match& match, bool bold, bool italic) {
        auto key = std::make_pair(match.file, match.index);
        auto it = faceByFile.find(key);
        int faceIndex = 0;
        if (it != faceByFile.end()) {
            faceIndex = it->second;
        } else {
            FT_Face raw = nullptr;
            if (FT_New_Face(freetype.get(), match.file.c_str(), match.index, &raw) != 0 || raw == nullptr) {
                Log::Error("Font file \"{}\" could not be loaded", match.file);
                return NoFont;
            }
            LoadedFace face;
            face.ft.reset(raw);
            // This takes a reference on the FreeType face, and hb_font_create takes one on the
            // HarfBuzz face, so the local HarfBuzz handle can be dropped right after.
            hb_face_t* hbFace = hb_ft_face_create_referenced(raw);
            // Our own font funcs over the face's tables, at font-unit scale: shaping then does not depend on
            // the size or hinting, and one shaped run serves every size.
            face.hb.reset(hb_font_create(hbFace));
            hb_face_destroy(hbFace);
            face.metrics = ReadMetrics(raw);
            face.family = match.family;
            faceIndex = static_cast<int>(faces.size());
            faces.push_back(std::move(face));
            faceByFile.emplace(key, faceIndex);
        }
        // fontconfig marks a face it would fake as bold or italic anyway, so the face itself says what it is.
        const FT_Face ft = faces[static_cast<size_t>(faceIndex)].ft.get();
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
        bool isBold =
            (ft->style_flags & FT_STYLE_FLAG_BOLD) != 0 || (os2 != nullptr && os2->usWeightClass >= 600);
        bool isItalic = (ft->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        // Only a style that was asked for and that the face lacks is faked. Bold asked of a
        // regular face 3 gives (3, true, false); asked of a bold face 3 it gives (3, false,
        // false), the same id a plain request landing on that face gets.
        auto entryKey = std::make_tuple(faceIndex, bold && !isBold, italic && !isItalic);
        auto e = entryByFace.find(entryKey);
        if (e != entryByFace.end()) return e->second;
        FontId id = static_cast<FontId>(entries.size());
        entries.push_back({faceIndex, std::get<1>(entryKey), std::get<2>(entryKey)});
        entryByFace.emplace(entryKey, id);
        return id;
    }
};

// When either library fails to start, its handle stays null. FindUncached then gives NoFont, which
// the accessors answer with empty or default values.
FontLibrary::FontLibrary(FontSettings settings)
    : _settings(std::move(settings)), _impl(std::make_unique<Impl>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::Error("FreeType could not start; text will not show");
        return;
    }
    _impl->freetype.reset(library);
    _impl->config.reset(FcInitLoadConfigAndFonts());
    if (!_impl->config) Log::Error("fontconfig could not load its configuration; text will not show");
}

FontLibrary::~FontLibrary() = default;

FontId FontLibrary::Find(std::string_view family, bool bold, bool italic) {
    for (const auto& r : _impl->recent)
        if (r && r->bold == bold && r->italic == italic && r->family == family) return r->id;
    FontId id = FindUncached(family, bold, italic);
    // Slots are overwritten in turn, wrapping from 3 to 0. The name is stored exactly as asked, so
    // an empty name or another casing takes a slot of its own.
    _impl->recent[_impl->nextRecent++ % _impl->recent.size()] =
        Impl::RecentFind{std::string(family), bold, italic, id};
    return id;
}

FontId FontLibrary::FindUncached(std::string_view family, bool bold, bool italic) {
    if (family.empty()) family = _settings.DefaultFamily;
    auto key = std::make_tuple(Lower(family), bold, italic);
    auto it = _impl->byFamily.find(key);
    if (it != _impl->byFamily.end()) return it->second;
    FontId id = NoFont;
    if (_impl->freetype && _impl->config) {
        std::optional<Match> match = _impl->QueryFamily(family, bold, italic);
        if (match && match->familyMatches) {
            id = _impl->Load(*match, bold, italic);
        } else {
            bool isDefault = Lower(family) == Lower(_settings.DefaultFamily);
            // The set is keyed by family without style, so asking for bold after regular does not
            // report the same family again.
            if (_impl->reportedMissing.insert(Lower(family)).second) {
                Log::Error(
                    "Font family \"{}\" is not installed; using \"{}\" instead", family,
                    isDefault ? (match ? match->family : std::string("nothing")) : _settings.DefaultFamily);
            }
            if (!isDefault) {
                // Recursion ends after one step, because the nested call sees the default family
                // itself. If that is missing too, the branch below takes whatever fontconfig
                // offered.
                id = Find(_settings.DefaultFamily, bold, italic);
            } else if (match) {
                id = _impl->Load(*match, bold, italic);
            }
        }
    }
    // Failures are stored as well, so a family that gave NoFont is not looked up again.
    _impl->byFamily.emplace(key, id);
    return id;
}

FontId FontLibrary::FontFor(FontId primary, char32_t character) {
    if (!IsValid(primary) || HasGlyph(primary, character)) return primary;
    if (character > 0x10FFFF) return primary;
    // Both levels grow on demand: first to the primary's id, then to the character's block. U+0645
    // lies in block 0x06 at place 0x45.
    auto& blocks = _impl->fallbackByEntry;
    if (blocks.size() <= static_cast<size_t>(primary)) blocks.resize(static_cast<size_t>(primary) + 1);
    auto& mine = blocks[static_cast<size_t>(primary)];
    const size_t block = character >> 8;
    if (mine.size() <= block) mine.resize(block + 1);
    if (!mine[block]) mine[block] = std::make_unique<FallbackBlock>();
    FontId& cached = mine[block]->font[character & 0xFF];
    if (cached != FallbackBlock::kUnchosen) return cached;
    const FontEntry& entry = _impl->entries[static_cast<size_t>(primary)];
    const LoadedFace& face = _impl->faces[static_cast<size_t>(entry.face)];
    // Copied out as plain values now, because the Find and Load calls below can move the entry and
    // face tables. The fallback is asked for in the style the primary fakes or its face flags.
    bool bold = entry.syntheticBold || (face.ft->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    bool italic = entry.syntheticItalic || (face.ft->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    // The default family first: the Latin letters and digits of a Persian or Arabic label belong to it, and
    // the CJK family, which has Latin glyphs of its own in another design, would take them otherwise.
    auto showing = [&](const std::string& family) {
        // A fallback family that is not installed comes back as the default family, which was
        // already found to lack the character, so the search moves on.
        FontId candidate = Find(family, bold, italic);
        return IsValid(candidate) && HasGlyph(candidate, character) ? candidate : NoFont;
    };
    FontId chosen = showing(_settings.DefaultFamily);
    for (size_t i = 0; chosen == NoFont && i < _settings.FallbackFamilies.size(); ++i)
        chosen = showing(_settings.FallbackFamilies[i]);
    if (chosen == NoFont) {
        std::optional<Match> match = _impl->QueryCharacter(character, bold, italic);
        if (match) {
            FontId candidate = _impl->Load(*match, bold, italic);
            if (IsValid(candidate) && HasGlyph(candidate, character)) chosen = candidate;
        }
    }
    // Storing the primary as the answer keeps a character that no font shows from starting the
    // whole search again.
    if (chosen == NoFont) chosen = primary;
    // Loading a fallback may have grown the tables: find the place again.
    _impl->fallbackByEntry[static_cast<size_t>(primary)][block]->font[character & 0xFF] = chosen;
    return chosen;
}

bool FontLibrary::IsValid(FontId font) const {
    return font >= 0 && static_cast<size_t>(font) < _impl->entries.size();
}

uint32_t FontLibrary::GlyphIndex(FontId font, char32_t character) const {
    // Zero is FreeType's index for a missing glyph, so an invalid font and an unmapped character
    // look the same to the caller.
    return IsValid(font) ? FT_Get_Char_Index(FreeTypeFace(font), character) : 0;
}

bool FontLibrary::HasGlyph(FontId font, char32_t character) const {
    if (!IsValid(font)) return false;
    if (character > 0x10FFFF) return GlyphIndex(font, character) != 0;
    // Per-character look-ups through FreeType's tables are the slow part of laying a text out again.
    LoadedFace& face = _impl->faces[static_cast<size_t>(FaceIndex(font))];
    const size_t block = character >> 8;
    if (face.coverage.size() <= block) face.coverage.resize(block + 1);
    if (!face.coverage[block]) face.coverage[block] = std::make_unique<CoverageBlock>();
    CoverageBlock& b = *face.coverage[block];
    const unsigned bit = character & 0xFF;
    const std::uint64_t mask = std::uint64_t{1} << (bit & 63);
    // Known is recorded apart from shown, so a "no" is remembered too. For U+0645, bit is 0x45 =
    // 69, which is word 1 (69 >> 6), bit 5 (69 & 63).
    if (!(b.known[bit >> 6] & mask)) {
        b.known[bit >> 6] |= mask;
        if (FT_Get_Char_Index(face.ft.get(), character) != 0) b.shown[bit >> 6] |= mask;
    }
    return (b.shown[bit >> 6] & mask) != 0;
}

int FontLibrary::FaceIndex(FontId font) const {
    return IsValid(font) ? _impl->entries[static_cast<size_t>(font)].face : -1;
}

const FontMetrics& FontLibrary::Metrics(FontId font) const {
    // An invalid font gets the default metrics, so callers have a nonzero em. For a valid one the
    // reference points into the face table and holds only until another face is loaded.
    static const FontMetrics none;
    return IsValid(font) ? _impl->faces[static_cast<size_t>(FaceIndex(font))].metrics : none;
}

std::string FontLibrary::FamilyName(FontId font) const {
    return IsValid(font) ? _impl->faces[static_cast<size_t>(FaceIndex(font))].family : std::string();
}

bool FontLibrary::SyntheticBold(FontId font) const {
    return IsValid(font) && _impl->entries[static_cast<size_t>(font)].syntheticBold;
}

bool FontLibrary::SyntheticItalic(FontId font) const {
    return IsValid(font) && _impl->entries[static_cast<size_t>(font)].syntheticItalic;
}

bool FontLibrary::GlyphInk(FontId font, uint32_t glyphId, int& top, int& bottom) const {
    hb_glyph_extents_t extents{};
    // A blank glyph has no height and counts as failure; top and bottom are then left untouched.
    if (!IsValid(font) || !hb_font_get_glyph_extents(HarfBuzzFont(font), glyphId, &extents) ||
        extents.height == 0) {
        return false;
    }
    top = extents.y_bearing;
    // With y up the height is negative: a bearing of 700 and a height of -900 give a bottom of
    // -200.
    bottom = extents.y_bearing + extents.height;
    return true;
}

hb_font_t* FontLibrary::HarfBuzzFont(FontId font) const {
    return IsValid(font) ? _impl->faces[static_cast<size_t>(FaceIndex(font))].hb.get() : nullptr;
}

FT_FaceRec_* FontLibrary::FreeTypeFace(FontId font) const {
    return IsValid(font) ? _impl->faces[static_cast<size_t>(FaceIndex(font))].ft.get() : nullptr;
}

}  // namespace vk
