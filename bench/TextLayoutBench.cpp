// Laying out a 300-character paragraph, Persian and English, with the layout's caches (shaped runs and
// paragraph levels) empty (cold) and filled (warm). The floor is one HarfBuzz shape of the whole text with
// the font that shows it, its buffer reused: a warm layout should cost little more than that, since
// everything but the shape is its own work.

#include <benchmark/benchmark.h>
#include <hb.h>

#include <string>

#include "Paired.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

std::string Repeat(const std::string& sentence, size_t characters) {
    std::u32string piece = vk::utf8::Decode(sentence);
    std::u32string out;
    while (out.size() < characters) out += piece;
    out.resize(characters);
    return vk::utf8::Encode(out);
}

const std::string& Persian() {
    static const std::string text = Repeat(
        "بازرس مرزی گذرنامه‌ها را با دقت بررسی می‌کند و ۱۲ مهر "
        "روی "
        "میز "
        "دارد؛ "
        "امروز "
        "300 "
        "نفر "
        "منتظرند. ",
        300);
    return text;
}

const std::string& English() {
    static const std::string text =
        Repeat("The border inspector checks each passport with care and keeps 12 stamps on the desk. ", 300);
    return text;
}

vk::FontLibrary& Fonts() {
    static vk::FontLibrary fonts;
    return fonts;
}

// One shape of the whole text, with the font the layout picks for its first letter.
class ShapeFloor {
public:
    ShapeFloor(const std::string& text, const char* language) : _text(text), _language(language) {
        vk::FontLibrary& fonts = Fonts();
        std::u32string decoded = vk::utf8::Decode(text);
        _font = fonts.HarfBuzzFont(fonts.FontFor(fonts.Find(""), decoded.front()));
    }
    ~ShapeFloor() { hb_buffer_destroy(_buffer); }
    ShapeFloor(const ShapeFloor&) = delete;
    ShapeFloor& operator=(const ShapeFloor&) = delete;

    void Shape() {
        hb_buffer_clear_contents(_buffer);
        hb_buffer_add_utf8(_buffer, _text.data(), static_cast<int>(_text.size()), 0, -1);
        if (*_language) hb_buffer_set_language(_buffer, hb_language_from_string(_language, -1));
        hb_buffer_guess_segment_properties(_buffer);
        hb_shape(_font, _buffer, nullptr, 0);
        benchmark::DoNotOptimize(hb_buffer_get_length(_buffer));
    }

private:
    const std::string& _text;
    const char* _language;
    hb_font_t* _font = nullptr;
    hb_buffer_t* _buffer = hb_buffer_create();
};

void Run(benchmark::State& state, const std::string& text, bool cold, const char* figure, double target) {
    vk::TextLayout layout(Fonts());
    vk::TextLayoutRequest request;
    request.Text = text;
    request.FontSize = 24;
    request.BoxSize = {600, 0};
    request.Language = &text == &Persian() ? "fa" : "";
    layout.Layout(request);  // loads the faces either way
    ShapeFloor floor(text, request.Language.c_str());
    vk::bench::PairedFigures f = vk::bench::MeasurePaired(
        state,
        [&] {
            if (cold) layout.ClearCaches();
            vk::TextLayoutResult result = layout.Layout(request);
            benchmark::DoNotOptimize(result.Lines.data());
        },
        [&] { floor.Shape(); }, 20);
    vk::bench::Report(state, figure, f, target);
}

void BM_TextLayoutPersianCold(benchmark::State& state) {
    Run(state, Persian(), true, "text layout, Persian 300 characters, cold", 0);
}
void BM_TextLayoutPersianWarm(benchmark::State& state) {
    Run(state, Persian(), false, "text layout, Persian 300 characters, warm", 1.1);
}
void BM_TextLayoutEnglishCold(benchmark::State& state) {
    Run(state, English(), true, "text layout, English 300 characters, cold", 0);
}
void BM_TextLayoutEnglishWarm(benchmark::State& state) {
    Run(state, English(), false, "text layout, English 300 characters, warm", 1.1);
}

}  // namespace

BENCHMARK(BM_TextLayoutPersianCold)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLayoutPersianWarm)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLayoutEnglishCold)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLayoutEnglishWarm)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);
