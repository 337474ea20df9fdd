/*
 * Selects the table of required papers for the running mode and answers whether a kind of paper is
 * required of an entrant. A load call copies one table into RequiredDocuments, and the static
 * helpers then work on the entries of a single day passed in by the caller. They look for the
 * first entry that covers the kind and then ask its conditions about the entrant.
 */
#include "papers/RequiredDocumentsInDay.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

using DocConstrain = RequiredDocumentsInDay::DocConstrain;
using DocList = RequiredDocumentsInDay::DocList;
using RequiredDocumentsData = RequiredDocumentsInDay::RequiredDocumentsData;
VK_TYPE(DocConstrain, DocConstrain, Conditions, Doc);
VK_TYPE(DocList, DocList, Day, Documents);
VK_TYPE(RequiredDocumentsData, RequiredDocumentsData, MainStoryName, RequiredDocuments);
// RequiredDocuments is not registered, because it is the running selection and is refilled by the
// load calls.
VK_TYPE(RequiredDocumentsInDay, Asset, _alwaysTrueCondition, _casualRequiredDocuments,
        _endlessRequiredDocuments, _storyRequiredDocuments);

namespace {

constexpr int kYSDayCount = 100;

// This relies on ship papers being numbered above VaccineCard, the highest of the ordinary kinds.
bool IsShipPaper(DocumentType type) {
    return static_cast<int>(type) > static_cast<int>(DocumentType::VaccineCard);
}

}  // namespace

void RequiredDocumentsInDay::LoadCasualRequiredDocuments() {
    RequiredDocuments = _casualRequiredDocuments;
}

void RequiredDocumentsInDay::LoadEndlessRequiredDocuments() {
    RequiredDocuments = _endlessRequiredDocuments;
}

void RequiredDocumentsInDay::LoadMainStoryRequiredDocuments(MainStoryName mainStoryName) {
    for (const auto& data : _storyRequiredDocuments) {
        if (data.MainStoryName == mainStoryName) {
            RequiredDocuments = data.RequiredDocuments;
            return;
        }
    }
    Log::Error("No required papers are set for the story {}; no paper is required",
               static_cast<int>(mainStoryName));
    // Without this, the table of an earlier selection would stay in force.
    RequiredDocuments.clear();
}

// With 3 sets given, days 0 to 2 get one entry each and days 3 to 99 stay empty. Sets past the
// hundredth are ignored.
void RequiredDocumentsInDay::LoadYSRequiredDocuments(const std::vector<DocumentType>& docTypesData) {
    std::vector<DocList> days(kYSDayCount);
    for (int day = 0; day < kYSDayCount; ++day) {
        auto& list = days[static_cast<std::size_t>(day)];
        // Day repeats the position in the list, so both ways of finding a day agree.
        list.Day = day;
        // Each story day asks for its own papers only; a day beyond the story asks for none.
        if (day < static_cast<int>(docTypesData.size()))
            list.Documents.push_back({{_alwaysTrueCondition}, docTypesData[static_cast<std::size_t>(day)]});
    }
    RequiredDocuments = std::move(days);
}

bool RequiredDocumentsInDay::Covers(DocumentType entryDoc, DocumentType kind) {
    if (entryDoc == kind) return true;
    // Ship papers are plain numbers, so their bits could overlap those of ordinary kinds and give
    // a false match in the test below.
    if (IsShipPaper(entryDoc) || IsShipPaper(kind)) return false;
    // One shared bit is enough, so kind should be a single kind. An entry for Passport plus IdCard
    // covers either of them, but a summed kind would count as covered when only one part matches.
    return (static_cast<int>(entryDoc) & static_cast<int>(kind)) != 0;
}

// The result points into the given entries and is valid only as long as they are.
const RequiredDocumentsInDay::DocConstrain* RequiredDocumentsInDay::FindEntry(
    const std::vector<DocConstrain>& entries, DocumentType kind) {
    for (const auto& entry : entries)
        if (Covers(entry.Doc, kind)) return &entry;
    return nullptr;
}

std::vector<RequiredDocumentsInDay::DocConstrain> RequiredDocumentsInDay::Unconditional(
    const std::vector<DocumentType>& docs) {
    std::vector<DocConstrain> out;
    // An empty condition list means that ConditionsHold answers true for these entries.
    for (auto d : docs) out.push_back({{}, d});
    return out;
}

bool RequiredDocumentsInDay::ConditionsHold(const DocConstrain& entry, const Entrant& entrant) {
    for (const auto& c : entry.Conditions) {
        IBaseCondition* condition = c.Get();
        if (!condition) {
            Log::Error("A condition of the required paper {} is missing; it is skipped",
                       static_cast<int>(entry.Doc));
            continue;
        }
        condition->SetEntrant(&entrant);
        const bool holds = condition->IsTrue();
        // The entrant is cleared before the result is looked at, so the condition keeps no pointer
        // to it even when the loop ends early.
        condition->SetEntrant(nullptr);
        if (!holds) return false;
    }
    return true;
}

// Only the first covering entry counts. If its conditions fail, a later entry for the same kind is
// not tried. A kind with no entry gives false before any condition is asked.
bool RequiredDocumentsInDay::IsRequiredAndAllowed(const std::vector<DocConstrain>& entries, DocumentType type,
                                                  const Entrant& entrant) {
    const DocConstrain* entry = FindEntry(entries, type);
    return entry && ConditionsHold(*entry, entrant);
}

}  // namespace vk
