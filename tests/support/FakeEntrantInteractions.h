#pragma once
// Stand-ins for the interactions of an entrant's visit that the desk hands things to: each records what it
// was handed, in one shared log, so a test sees who was offered what and in which order.

#include <memory>
#include <string>
#include <vector>

#include "booth/AdvertisementCardReceiver.h"
#include "booth/BaseEntrantController.h"
#include "booth/ConditionalItemReceiver.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/ItemReceivingInteraction.h"
#include "booth/TryMainDocsReceivingInteraction.h"
#include "contracts/ITutorialController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace vk::test {

using HandOverLog = std::vector<std::string>;

inline std::string NameOf(const GameObject* go) {
    return go ? go->name() : std::string("null");
}

class FakeVerificationInteraction : public EntrantVerificationInteraction {
public:
    explicit FakeVerificationInteraction(HandOverLog* log = nullptr) : _log(log) {}
    void StartInteraction() override {}
    void FinishInteraction() override {}
    void GiveBackDocument(GameObject* docObj) override { Add("give back " + NameOf(docObj)); }
    void GiveBackAlternativeDocument(GameObject* inChecking, GameObject* onDesk) override {
        Add("give back verdict " + NameOf(inChecking) + " " + NameOf(onDesk));
    }
    void GetPaperAndGiveFingerprint() override { Add("fingerprint"); }

private:
    void Add(std::string s) {
        if (_log) _log->push_back(std::move(s));
    }
    HandOverLog* _log;
};

template <typename Base>
class FakeReceiver : public Base {
public:
    FakeReceiver(HandOverLog* log, std::string who) : _log(log), _who(std::move(who)) {}
    void StartInteraction() override {}
    void FinishInteraction() override {}
    void ReceiveItem(GameObject* itemObj) override { _log->push_back(_who + " " + NameOf(itemObj)); }

private:
    HandOverLog* _log;
    std::string _who;
};

class FakeAdvertisementCardReceiver : public AdvertisementCardReceiver {
public:
    explicit FakeAdvertisementCardReceiver(HandOverLog* log) : _log(log) {}
    void Receive(GameObject* item) override { _log->push_back("card " + NameOf(item)); }

private:
    HandOverLog* _log;
};

// A tutorial step that counts how often it was finished.
class FakeTutorialStep : public Component, public ITutorial {
public:
    void FinishTutorial() override { ++finished; }
    TutorialStatus TutorialState() const override { return TutorialStatus::Started; }
    int finished = 0;
};

// A tutorial controller whose running step the test chooses.
class FakeTutorialController : public Component, public ITutorialController {
public:
    bool HasTutorial(TutorialType, int) const override { return false; }
    bool HasAnyTutorial(int) const override { return false; }
    ITutorial* CurTutorial() const override {
        return running.TutorialType == TutorialType::None ? nullptr : step;
    }
    const TutorialData* CurTutorialData() const override { return &running; }
    void SkipTutorial() override {}
    Transform* DailyLetterTutorialPoint() const override { return nullptr; }
    Transform* RefbookTutorialPoint() const override { return nullptr; }
    void Run(TutorialType type, ITutorial* s) {
        running.TutorialType = type;
        step = s;
    }
    TutorialData running;
    ITutorial* step = nullptr;
};

// An entrant at the booth window: his root holds the controller with his record; his body's collider is on
// the "Entrant" layer; interactions are added to a child by the test.
struct FakeEntrant {
    GameObject* root = nullptr;
    GameObject* interactions = nullptr;

    static FakeEntrant Make(const std::string& uniqueTag = "", Vector3 at = {4, 6.5f, 0}) {
        FakeEntrant e;
        e.root = GameObject::Create("Entrant");
        auto* controller = e.root->AddComponent<EntrantController>();
        controller->Entrant = std::make_shared<Entrant>();
        controller->Entrant->UniqueTag = uniqueTag;
        GameObject* body = GameObject::Create("Body", &e.root->transform());
        body->SetLayer(8);
        body->transform().SetPosition(at);
        body->AddComponent<BoxCollider2D>()->SetSize({3, 3});
        e.interactions = GameObject::Create("Interactions", &e.root->transform());
        return e;
    }
};

}  // namespace vk::test

#include "contracts/IDailyRegulationSystem.h"

namespace vk::test {

// The day's rules as the tools report to them: what was scanned and fingerprinted.
class RecordingRules : public IDailyRegulationSystem {
public:
    void Initialize() override {}
    void ResetSystem(std::shared_ptr<const Entrant>, int) override {}
    void EntrantScanned(bool isScanned) override { scanned = isScanned; }
    void FingerPrintTaken(bool isTaken) override { fingerprinted = isTaken; }
    const std::vector<std::string>& Check(bool) override { return warnings; }
    bool scanned = false;
    bool fingerprinted = false;
    std::vector<std::string> warnings;
};

}  // namespace vk::test
