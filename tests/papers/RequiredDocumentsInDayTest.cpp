// The required-paper tables are selected by mode, and entries written as a sum of kinds cover each kind.

#include <gtest/gtest.h>

#include "papers/RequiredDocumentsInDay.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

using RequiredDocuments = EngineTest;
using D = DocumentType;

// Each table names a different paper for its first day, so the paper found after a load tells
// which table was taken.
TEST_F(RequiredDocuments, LoadersSelectTheTableOfTheMode) {
    RequiredDocumentsInDay table;
    table._casualRequiredDocuments = {{0, {{{}, D::Passport}}}};
    table._endlessRequiredDocuments = {{0, {{{}, D::IdCard}}}};
    table._storyRequiredDocuments = {{MainStoryName::TessuqeVirus, {{0, {{{}, D::VaccineCard}}}}}};
    table.LoadCasualRequiredDocuments();
    EXPECT_EQ(table.RequiredDocuments[0].Documents[0].Doc, D::Passport);
    table.LoadEndlessRequiredDocuments();
    EXPECT_EQ(table.RequiredDocuments[0].Documents[0].Doc, D::IdCard);
    table.LoadMainStoryRequiredDocuments(MainStoryName::TessuqeVirus);
    EXPECT_EQ(table.RequiredDocuments[0].Documents[0].Doc, D::VaccineCard);
    // This story has no table. The list must come out empty instead of keeping the papers of the
    // story loaded before, and the error names the story by its enum number.
    table.LoadMainStoryRequiredDocuments(MainStoryName::StraitofKelvora);
    EXPECT_TRUE(table.RequiredDocuments.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No required papers are set for the story 2"));
}

// Ordinary kinds are bits that can be joined in one entry, whereas a ship paper matches only an
// entry of exactly its own kind.
TEST_F(RequiredDocuments, ASumOfOrdinaryKindsCoversEachOfThemAndShipPapersOnlyThemselves) {
    const auto sum = static_cast<D>(static_cast<int>(D::Passport) | static_cast<int>(D::IdCard));
    EXPECT_TRUE(RequiredDocumentsInDay::Covers(sum, D::Passport));
    EXPECT_TRUE(RequiredDocumentsInDay::Covers(sum, D::IdCard));
    EXPECT_FALSE(RequiredDocumentsInDay::Covers(sum, D::EntryTicket));
    EXPECT_FALSE(RequiredDocumentsInDay::Covers(D::ShippingBill, D::Passport));
    EXPECT_FALSE(RequiredDocumentsInDay::Covers(D::Passport, D::ShippingBill));
    EXPECT_FALSE(RequiredDocumentsInDay::Covers(D::ShippingBill, D::ShipEntryPermit));
    EXPECT_TRUE(RequiredDocumentsInDay::Covers(D::VesselSafetyCertificate, D::VesselSafetyCertificate));

    const std::vector<RequiredDocumentsInDay::DocConstrain> entries = {{{}, D::EntryTicket}, {{}, sum}};
    // FindEntry returns a pointer into the vector it was given, so the result is good only while
    // that vector lives unchanged. The ID card is found through the joined entry.
    EXPECT_EQ(RequiredDocumentsInDay::FindEntry(entries, D::IdCard), &entries[1]);
    EXPECT_EQ(RequiredDocumentsInDay::FindEntry(entries, D::WorkPass), nullptr);
}

}  // namespace
}  // namespace vk::test
