#pragma once
// Which discrepancies and trivial discrepancies an entrant may be given, built from the papers he will carry,
// so that none names a paper he does not have.

#include <memory>
#include <vector>

#include "papers/DiscrepancyType.h"
#include "papers/DocumentType.h"
#include "papers/EntrantEnums.h"
#include "papers/RequiredDocumentsInDay.h"

namespace vk {

class Entrant;

// The paper kinds one entrant carries (by the day's entries and their conditions).
struct CarriedPapers {
    std::vector<DocumentType> Kinds;
    // He carries no work pass by his own purpose, but would as a worker: a work-pass fault on his papers
    // turns the purpose on his entry permit (and his own) into Work, and the work pass is decided after it.
    bool WorkPassAsWorker = false;
    bool Has(DocumentType type) const;
    // A work pass can be part of his papers: he carries one, or a work-pass fault gives him one.
    bool CanCarryWorkPass() const { return WorkPassAsWorker || Has(DocumentType::WorkPass); }
};

class DiscrepancyCandidates {
public:
    // Every kind that is required and allowed for the entrant; a diplomatic authorization only for a
    // diplomat. With an entry permit, whether a work pass would be required and allowed were he a worker.
    static CarriedPapers PapersCarriedBy(
        const std::vector<RequiredDocumentsInDay::DocConstrain>& requiredDocs,
        const std::shared_ptr<const Entrant>& entrant);

    // In draw order. NoPassport needs another paper that day under a player-story test, otherwise day index 2
    // or later.
    static std::vector<DiscrepancyType> Discrepancies(CitizenType citizen, const CarriedPapers& papers,
                                                      bool hasFingerprintSystem, bool hasXraySystem,
                                                      int dayNumber, bool playerStoryUnderTest);
    static std::vector<TrivialDiscrepancyType> NameMismatches(CitizenType citizen,
                                                              const CarriedPapers& papers);
    // The paper a Weight trivial discrepancy is planted on for this citizenship.
    static DocumentType WeightPaper(CitizenType citizen);

    // The papers left once a missing-paper discrepancy has taken its paper out; a minor inconsistency is
    // drawn from these, so it never sits on a paper the entrant does not hand over.
    static CarriedPapers Remaining(const CarriedPapers& papers, DiscrepancyType discrepancy);

    // With the chance-of-none check, a float draw above noneThreshold gives None. No candidate gives None.
    static DiscrepancyType DrawDiscrepancy(const std::vector<DiscrepancyType>& candidates, bool chanceOfNone,
                                           float noneThreshold);
    static TrivialDiscrepancyType DrawTrivial(DiscrepancyType discrepancy, CitizenType citizen,
                                              const CarriedPapers& papers, bool hasXraySystem);
};

}  // namespace vk
