#pragma once
// A main paper lying on the desk, as the booth reads it when the player hands it to an entrant: which kind
// of paper it is. The desk's MainDocumentItem implements it.

#include "papers/DocumentType.h"

namespace vk {

class IMainDocumentItem {
public:
    virtual ~IMainDocumentItem() = default;
    virtual ::vk::DocumentType DocumentType() const = 0;
};

}  // namespace vk
