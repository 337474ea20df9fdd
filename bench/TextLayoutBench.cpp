// Laying out a 300-character paragraph, Persian and English, with the shaped-run cache empty (cold) and
// filled (warm).

#include <benchmark/benchmark.h>

#include <string>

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
        "بازرس مرزی گذرنامه‌ها را با دقت بررسی می‌کند و ۱۲ مهر روی میز دارد؛ امروز 300 نفر "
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

void Run(benchmark::State& state, const std::string& text, bool cold) {
    vk::TextLayout layout(Fonts());
    vk::TextLayoutRequest request;
    request.Text = text;
    request.FontSize = 24;
    request.BoxSize = {600, 0};
    request.Language = &text == &Persian() ? "fa" : "";
    layout.Layout(request);  // loads the faces either way
    for (auto _ : state) {
        if (cold) layout.Cache().Clear();
        vk::TextLayoutResult result = layout.Layout(request);
        benchmark::DoNotOptimize(result.Lines.data());
    }
}

void BM_TextLayoutPersianCold(benchmark::State& state) {
    Run(state, Persian(), true);
}
void BM_TextLayoutPersianWarm(benchmark::State& state) {
    Run(state, Persian(), false);
}
void BM_TextLayoutEnglishCold(benchmark::State& state) {
    Run(state, English(), true);
}
void BM_TextLayoutEnglishWarm(benchmark::State& state) {
    Run(state, English(), false);
}

}  // namespace

BENCHMARK(BM_TextLayoutPersianCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLayoutPersianWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLayoutEnglishCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLayoutEnglishWarm)->Unit(benchmark::kMicrosecond);
