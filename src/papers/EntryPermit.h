#pragma once
// A foreigner's entry permit: purpose, length of stay and the countries he has travelled through.

#include <string>
#include <vector>

#include "core/Date.h"
#include "papers/Document.h"
#include "papers/EntrantEnums.h"

namespace vk {

class EntryPermit : public Document {
public:
    EntryPermit() : Document(DocumentType::EntryPermit) {}

    std::string Name;
    std::string Code;  // the passport's code unless a code discrepancy was planted
    PurposeType Purpose{};
    int DurationInDays = 0;
    std::vector<std::string> TraveledCountries;
    Date ExpirationDate;
};

}  // namespace vk
