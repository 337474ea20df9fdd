#pragma once
// Makers of a mismatch between the passport and another paper: a new code or a new name on one of the two,
// chosen by a coin toss (r <= 0.5: the passport). The new value always differs from the one it replaces; a
// name maker returns the new name, which becomes the entrant's alias on the fingerprint record.

#include <string>

#include "papers/DiplomaticAuthorization.h"
#include "papers/EntrantEnums.h"
#include "papers/EntryPermit.h"
#include "papers/IDCard.h"
#include "papers/Passport.h"
#include "papers/WorkPass.h"

namespace vk {

class CodeGenerator;

class CodeInEntryPermitAndPassportDiscrepancy {
public:
    void Change(Passport& passport, EntryPermit& entryPermit, const CodeGenerator* codeGenerator);
};

class CodeInDiplomaticAuthorizationAndPassportDiscrepancy {
public:
    void Change(Passport& passport, DiplomaticAuthorization& authorization,
                const CodeGenerator* codeGenerator);
};

class NameInIdCardAndPassportDiscrepancy {
public:
    std::string Change(Passport& passport, IDCard& idCard, Sex sex, const std::string& countryName);
};

class NameInWorkPassAndPassportDiscrepancy {
public:
    std::string Change(Passport& passport, WorkPass& workPass, Sex sex, const std::string& countryName);
};

class NameInDiplomaticAuthorizationAndPassportDiscrepancy {
public:
    std::string Change(Passport& passport, DiplomaticAuthorization& authorization, Sex sex,
                       const std::string& countryName);
};

// An internal citizen may have no entry permit: choosing it then plants nothing and gives the empty text.
class NameInEntryPermitAndPassportDiscrepancy {
public:
    std::string Change(Passport& passport, EntryPermit* entryPermit, Sex sex, const std::string& countryName);
};

}  // namespace vk
