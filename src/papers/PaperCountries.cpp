/*
 * Forwards each question about countries to one source shared by the whole program. SetSource has
 * to come first; until then, and again after an engine reset, Source logs the question and the
 * caller gets an empty answer.
 */
#include "papers/PaperCountries.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace vk {
namespace {

std::shared_ptr<IPaperCountrySource>& Installed() {
    static std::shared_ptr<IPaperCountrySource> source;
    // A static initialiser runs once, so the reset hook is added on the first use only, however
    // often the source is replaced.
    static const bool hooked = (Engine::AddResetHook([] { source.reset(); }), true);
    (void)hooked;
    return source;
}

}  // namespace

// The previous source loses this owner, and a null pointer leaves none installed.
void PaperCountries::SetSource(std::shared_ptr<IPaperCountrySource> source) {
    Installed() = std::move(source);
}

// The pointer is borrowed: it is for use at once, not for keeping across a SetSource or a reset.
IPaperCountrySource* PaperCountries::Source(const char* question) {
    auto* source = Installed().get();
    if (!source) Log::Error("The papers asked for {} before the country tables were set up", question);
    return source;
}

std::string PaperCountries::GetRandomName(Sex sex, const std::string& countryName) {
    auto* source = Source("a random name");
    return source ? source->GetRandomName(sex, countryName) : std::string();
}

std::vector<std::string> PaperCountries::GetForeignCountryNames() {
    auto* source = Source("the foreign countries");
    return source ? source->GetForeignCountryNames() : std::vector<std::string>();
}

std::string PaperCountries::GetMainCountryName() {
    auto* source = Source("the home country");
    return source ? source->GetMainCountryName() : std::string();
}

}  // namespace vk
