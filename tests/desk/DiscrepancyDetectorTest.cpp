// Judging a declaration: the same discrepancy is right, a missing passport and missing papers answer each
// other, and height and weight are right only on the paper that carries them for the entrant's citizen type.

#include <gtest/gtest.h>

#include "desk/DiscrepancyDetector.h"
#include "papers/Entrant.h"

namespace vk::test {
namespace {

using D = DiscrepancyType;
using T = TrivialDiscrepancyType;
using Col = DiscrepancyDeclarationColumnType;
using Cit = CitizenType;

// Each row sets what is wrong with the entrant, then asks whether one declaration in one column is
// right. Judge compares the declared type with the real one, lets NoDocument and NoPassport stand
// for each other, and for height also looks at the column and the citizen type.
TEST(DiscrepancyDetectorJudge, DeclaredDiscrepancyByEntrantColumnAndCitizenType) {
    struct Row {
        D has;
        Cit citizen;
        D declared;
        Col column;
        bool right;
    };
    // The five height rows declare the true discrepancy, so only the column decides: the ID card
    // is right for an internal citizen, the identity supplement for an ordinary foreigner, and for
    // a diplomat the supplement is wrong.
    const std::vector<Row> rows = {
        {D::NoDocument, Cit::OtherForeign, D::NoPassport, Col::Passport, true},
        {D::NoPassport, Cit::OtherForeign, D::NoDocument, Col::Other, true},
        {D::ExpiredPassport, Cit::OtherForeign, D::ExpiredPassport, Col::Passport, true},
        {D::ExpiredPassport, Cit::OtherForeign, D::ExpiredEntryPermit, Col::EntryPermit, false},
        {D::None, Cit::InternalCitizen, D::Code, Col::Passport, false},
        {D::Height, Cit::InternalCitizen, D::Height, Col::IdCard, true},
        {D::Height, Cit::InternalCitizen, D::Height, Col::IdentitySupplement, false},
        {D::Height, Cit::OtherForeign, D::Height, Col::IdCard, false},
        {D::Height, Cit::OtherForeign, D::Height, Col::IdentitySupplement, true},
        {D::Height, Cit::ForeignDiplomat, D::Height, Col::IdentitySupplement, false},
        {D::NoShippingBill, Cit::OtherForeign, D::NoShippingBill, Col::ShippingBill, true},
    };
    for (const auto& r : rows) {
        // A new entrant for each row keeps the fields of one row from reaching the next.
        Entrant e;
        e.DiscrepancyType = r.has;
        e.CitizenType = r.citizen;
        EXPECT_EQ(DiscrepancyDetector::Judge(e, r.declared, r.column), r.right)
            << static_cast<int>(r.has) << " declared " << static_cast<int>(r.declared) << " in column "
            << static_cast<int>(r.column);
    }
}

// Here the declaration names a list of mismatches, and the entrant's own one has to be in it. None
// gets no special treatment: it fails against a list without it and passes against a list that
// holds it.
TEST(DiscrepancyDetectorJudge, TrivialMismatchesByListColumnAndCitizenType) {
    struct Row {
        T has;
        Cit citizen;
        std::vector<T> accepted;
        Col column;
        bool right;
    };
    // Weight follows the same column rule as height. The last row shows that Weight_Has_Toy does
    // not: a diplomat's passport column is accepted for it.
    const std::vector<Row> rows = {
        {T::NameInIdCardAndPassport, Cit::InternalCitizen, {T::NameInIdCardAndPassport}, Col::IdCard, true},
        {T::NameInWorkPassAndPassport, Cit::OtherForeign, {T::NameInIdCardAndPassport}, Col::IdCard, false},
        {T::None, Cit::OtherForeign, {T::NameInEntryPermitAndPassport}, Col::EntryPermit, false},
        {T::None, Cit::OtherForeign, {T::None}, Col::Other, true},
        {T::Weight, Cit::InternalCitizen, {T::Weight}, Col::IdCard, true},
        {T::Weight, Cit::OtherForeign, {T::Weight}, Col::IdCard, false},
        {T::Weight, Cit::OtherForeign, {T::Weight}, Col::IdentitySupplement, true},
        {T::Weight, Cit::ForeignDiplomat, {T::Weight}, Col::IdentitySupplement, false},
        {T::Weight_Has_Toy, Cit::ForeignDiplomat, {T::Weight_Has_Toy}, Col::Passport, true},
    };
    for (const auto& r : rows) {
        Entrant e;
        e.TrivialDiscrepancyTypes = r.has;
        e.CitizenType = r.citizen;
        EXPECT_EQ(TrivialDiscrepancyDetector::Judge(e, r.accepted, r.column), r.right)
            << static_cast<int>(r.has) << " in column " << static_cast<int>(r.column);
    }
}

}  // namespace
}  // namespace vk::test
