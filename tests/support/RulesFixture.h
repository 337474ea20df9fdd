#pragma once
// A headless engine over the shipped resources (texts included) for judging entrants, and entrants made to
// order.

#include <memory>
#include <string>

#include "desk/DailyRegulation.h"
#include "papers/Entrant.h"
#include "support/EngineFixture.h"

namespace vk::test {

class RulesTest : public EngineTest {
protected:
    RulesTest() { engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources"); }

    // A clean home-country entrant on no list.
    static std::shared_ptr<Entrant> Clean() {
        auto e = std::make_shared<Entrant>();
        e->CountryName = "Alanan";
        e->StateName = "ALTAI";
        e->CitizenType = CitizenType::InternalCitizen;
        e->EntrantListType = EntrantListType::None;
        e->VaccineType = VaccineType::None;
        e->Sex = Sex::Male;
        e->Age = 30;
        e->Height = 175;
        e->Weight = 70;
        return e;
    }
    static std::shared_ptr<Entrant> With(DiscrepancyType type) {
        auto e = Clean();
        e->DiscrepancyType = type;
        return e;
    }
    static std::string Text(const std::string& key) { return RegulationText(key); }
};

}  // namespace vk::test
