#pragma once
// Makers of a wrong sex, height or weight on a paper. A planted height is 10 to 14 off either way; a planted
// weight is 3 to 6 below the true one.

#include "papers/IDCard.h"
#include "papers/IdentitySupplement.h"
#include "papers/Passport.h"

namespace vk {

// Male becomes Female; anything else (None too) becomes Male.
class SexDiscrepacy {
public:
    void Change(Passport& passport);
};

class HeightDiscrepacyInIdCard {
public:
    void Change(IDCard& idCard);
};

class HeightDiscrepacyInIdentity {
public:
    void Change(IdentitySupplement& identitySupplement);
};

class WeightDiscrepacyInIdCard {
public:
    void Change(IDCard& idCard);
};

// Some story days plant a weight on entrants who carry no supplement; that is not an error.
class WeightDiscrepacyInIdentity {
public:
    void Change(IdentitySupplement* identitySupplement);
};

}  // namespace vk
