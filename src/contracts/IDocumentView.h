#pragma once
// Fills the large open form of one paper from the entrant's record. Each paper template carries exactly one
// component of this kind; a record of another kind leaves the paper untouched.

#include <string>

namespace vk {

class Document;

class IDocumentView {
public:
    virtual ~IDocumentView() = default;
    // `countryName` is the entrant's country.
    virtual void Initialize(const Document* document, const std::string& countryName) = 0;
};

}  // namespace vk
