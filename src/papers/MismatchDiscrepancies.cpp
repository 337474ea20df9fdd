/*
 * Plants a mismatch by overwriting a code or name on one of two papers. Each Change passes
 * references to the two fields to a shared helper, which tosses for the paper, then redraws until
 * the value differs from the one there. The entry permit's name maker tosses for itself because
 * that paper may be absent. If the draws run out, the papers stay as they were.
 */
#include "papers/MismatchDiscrepancies.h"

#include <functional>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "papers/CodeGenerator.h"
#include "papers/PaperCountries.h"

namespace vk {
namespace {

// Enough draws that a pool of two values misses only with chance 2^-100; a pool of one value (a code shape
// or a name list that allows nothing else) ends here instead of drawing for ever.
constexpr int kMaxRedraws = 100;

bool PassportIsChosen() {
    return Random::Range(0.0f, 1.0f) <= 0.5f;
}

// Compares exact text and stops at the first difference: with current "A", the draws "A", "A", "B"
// return "B" on the third. An empty optional tells the caller to leave the paper alone.
std::optional<std::string> DrawDifferent(const std::string& current, const std::function<std::string()>& draw,
                                         const char* what) {
    for (int i = 0; i < kMaxRedraws; ++i) {
        std::string value = draw();
        if (value != current) return value;
    }
    Log::Error("No {} other than \"{}\" came up in {} draws; the mismatch was not planted", what, current,
               kMaxRedraws);
    return std::nullopt;
}

// The new code is compared only with the one it replaces, so a mismatch between the papers relies
// on both having held the same code before.
void PlantCode(std::string& passportCode, std::string& otherCode, const CodeGenerator* codeGenerator) {
    std::string& target = PassportIsChosen() ? passportCode : otherCode;
    if (auto code = DrawDifferent(
            target, [&] { return GeneratePaperCode(codeGenerator); }, "code"))
        target = std::move(*code);
}

// When the draws run out, the target keeps its name and the empty text is returned.
std::string PlantName(std::string& target, Sex sex, const std::string& countryName) {
    auto name = DrawDifferent(
        target, [&] { return PaperCountries::GetRandomName(sex, countryName); }, "name");
    if (!name) return {};
    target = *name;
    return *name;
}

// The toss comes before the draw, so that the new name is compared with the name on the paper that
// will receive it.
std::string PlantName(std::string& passportName, std::string& otherName, Sex sex,
                      const std::string& countryName) {
    return PlantName(PassportIsChosen() ? passportName : otherName, sex, countryName);
}

}  // namespace

void CodeInEntryPermitAndPassportDiscrepancy::Change(Passport& passport, EntryPermit& entryPermit,
                                                     const CodeGenerator* codeGenerator) {
    PlantCode(passport.Code, entryPermit.Code, codeGenerator);
}

void CodeInDiplomaticAuthorizationAndPassportDiscrepancy::Change(Passport& passport,
                                                                 DiplomaticAuthorization& authorization,
                                                                 const CodeGenerator* codeGenerator) {
    PlantCode(passport.Code, authorization.Code, codeGenerator);
}

std::string NameInIdCardAndPassportDiscrepancy::Change(Passport& passport, IDCard& idCard, Sex sex,
                                                       const std::string& countryName) {
    return PlantName(passport.Name, idCard.Name, sex, countryName);
}

std::string NameInWorkPassAndPassportDiscrepancy::Change(Passport& passport, WorkPass& workPass, Sex sex,
                                                         const std::string& countryName) {
    return PlantName(passport.Name, workPass.Name, sex, countryName);
}

std::string NameInDiplomaticAuthorizationAndPassportDiscrepancy::Change(
    Passport& passport, DiplomaticAuthorization& authorization, Sex sex, const std::string& countryName) {
    return PlantName(passport.Name, authorization.Name, sex, countryName);
}

std::string NameInEntryPermitAndPassportDiscrepancy::Change(Passport& passport, EntryPermit* entryPermit,
                                                            Sex sex, const std::string& countryName) {
    // Tossing before the null check keeps the passport's chance at one half even without a permit.
    // The two-paper helper cannot be used here, as it needs a reference to the permit's name.
    if (PassportIsChosen()) return PlantName(passport.Name, sex, countryName);
    if (!entryPermit) {
        Log::Error("person is internal and does not have entryPermit");
        return {};
    }
    return PlantName(entryPermit->Name, sex, countryName);
}

}  // namespace vk
