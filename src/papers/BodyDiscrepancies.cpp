/*
 * Plants a wrong sex, height or weight by overwriting the paper's own value in place, so the true
 * value is gone unless the caller kept it.
 */
#include "papers/BodyDiscrepancies.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace vk {
namespace {

int PlantedHeight(int height) {
    const bool up = Random::Range(0.0f, 1.0f) <= 0.5f;
    // The upper bound is exclusive, so k is 10 to 14: 170 becomes 180 to 184 or 156 to 160.
    const int k = Random::Range(10, 15);
    return up ? height + k : height - k;
}

int PlantedWeight(int weight) {
    // Takes off 3 to 6, so 70 becomes 64 to 67.
    return weight - Random::Range(3, 7);
}

}  // namespace

void SexDiscrepacy::Change(Passport& passport) {
    passport.Sex = passport.Sex == Sex::Male ? Sex::Female : Sex::Male;
}

void HeightDiscrepacyInIdCard::Change(IDCard& idCard) {
    idCard.Height = PlantedHeight(idCard.Height);
}

void HeightDiscrepacyInIdentity::Change(IdentitySupplement& identitySupplement) {
    identitySupplement.Height = PlantedHeight(identitySupplement.Height);
}

void WeightDiscrepacyInIdCard::Change(IDCard& idCard) {
    idCard.Weight = PlantedWeight(idCard.Weight);
}

void WeightDiscrepacyInIdentity::Change(IdentitySupplement* identitySupplement) {
    if (!identitySupplement) {
        Log::Info("Error: there is no identity doc but if you are on day8 it is ok");
        return;
    }
    identitySupplement->Weight = PlantedWeight(identitySupplement->Weight);
}

}  // namespace vk
