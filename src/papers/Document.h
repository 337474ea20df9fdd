#pragma once
// The base of every paper an entrant hands over. Papers are plain records made fresh for every visit; the
// kind is set by whoever makes the paper and never changes. Paper sets are held as std::unique_ptr<Document>.

#include "papers/DocumentType.h"

namespace vk {

class Document {
public:
    virtual ~Document() = default;

    DocumentType Type{};
    // Withheld at first: the desk puts it on the counter only once the player declares it missing.
    bool GivenLater = false;

protected:
    explicit Document(DocumentType type) : Type(type) {}
    Document(const Document&) = default;
    Document& operator=(const Document&) = default;
};

}  // namespace vk
