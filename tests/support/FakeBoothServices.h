/*
 * Replaces the services around an entrant's visit with components that answer from public fields
 * and log calls in counters and lists. A test sets the fields first, lets the visit run, then
 * reads the records. Callbacks normally fire inside the call that received them, so a visit runs
 * through without waiting; the walk-out and conversations can be held and ended by hand, and the
 * soldier's walk waits for the test. The document fake releases single papers only once the shared
 * verification data carries a verdict.
 */
#pragma once
// Stand-ins for what an entrant's visit calls of the desk, the rules, the story and the economy: each does
// the least its seam promises and records what it was asked, so a visit can be played without the real booth.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "booth/ArrestSystem.h"
#include "booth/BaseEntrantController.h"
#include "booth/MoneyBundle.h"
#include "contracts/ICargoDutyCalcaultor.h"
#include "contracts/ICommandCenter.h"
#include "contracts/IConversationController.h"
#include "contracts/ICrossingUIManager.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/IDocumentController.h"
#include "contracts/IFingerprintSystem.h"
#include "contracts/IInventoryManager.h"
#include "contracts/ISideViewController.h"
#include "contracts/PassportVerificationData.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "support/FakePlayerAssetManager.h"

namespace vk::test {

// The side window: records the walks; the walk-out ends at once (or when the test says).
class FakeSideView : public Component, public ISideViewController {
public:
    void Initialize(float targetTopHeadPosY, GameObject* entrantObj) override {
        headY = targetTopHeadPosY;
        entrant.Reset(entrantObj);
    }
    void OnEntrantEntering() override {
        // The entrant counts as entering at once, with no walk in between.
        if (auto* c = Controller()) c->OnEntrantEntering();
    }
    void ShowBlackDarkness() override { ++darkened; }
    void ShowSideViewForExit(bool exitFromLeftSide, IConversationController*, int verificationType) override {
        exits.push_back(exitFromLeftSide);
        exitVerdict = verificationType;
        // The controller's OnExited runs inside this call, after the direction and verdict are
        // recorded. With the flag off, the test calls FinishWalkOut itself.
        if (walkOutAtOnce) FinishWalkOut();
    }
    void FinishWalkOut() {
        if (auto* c = Controller()) c->OnExited();
    }
    // Null until Initialize has supplied an entrant that carries a controller, and the callers
    // then skip the notice.
    BaseEntrantController* Controller() const {
        return entrant ? entrant->GetComponent<BaseEntrantController>() : nullptr;
    }
    bool walkOutAtOnce = true;
    float headY = 0;
    Ref<GameObject> entrant;
    int darkened = 0;
    std::vector<bool> exits;  // true: to the left
    // Stays at -2 until an exit is shown, so a test can tell that no exit took place.
    int exitVerdict = -2;
};

// An entrant's conversations: the types he has, every start recorded; each ends at once unless held.
class FakeConversationController : public Component, public IConversationController {
public:
    struct Started {
        ConversationType type;
        bool canInterrupt;
        ConversationArgs args;
    };
    void StartConversation(ConversationType type, ConversationFinishedAction completion,
                           MessageShowedAction shown, OptionSelectedAction, bool canInterrupt,
                           ConversationArgs args) override {
        // Recorded before the refusal check, so refused starts appear in the list too.
        started.push_back({type, canInterrupt, std::move(args)});
        if (refuse) {
            // A refused conversation reports itself as interrupted and shows no line.
            if (completion) completion(true);
            return;
        }
        // Index -1 comes before the first line. With lines at 3, an unheld conversation reports
        // -1, 0, 1, 2 and then completes with false.
        if (shown) shown(false, -1);
        if (hold) {
            // There is one slot for held callbacks, so finish a held conversation before starting
            // another. Its lines have not been shown yet at this point.
            pendingShown = std::move(shown);
            pending = std::move(completion);
            return;
        }
        for (int i = 0; i < lines; ++i)
            if (shown) shown(false, i);
        if (completion) completion(false);
    }
    bool HasConversation(ConversationType type) const override { return owned.count(type) != 0; }
    bool HoldsFinalConversations() const override { return finalOnes; }
    // Ends the held conversation (shows its lines first unless cut off).
    void Finish(bool interrupted = false) {
        // Both callbacks are moved to locals and the members emptied before anything is called. A
        // completion may therefore start another held conversation without losing its new
        // callbacks, and a second Finish does nothing.
        auto completion = std::move(pending);
        auto shown = std::move(pendingShown);
        pending = {};
        pendingShown = {};
        if (shown) {
            // A cut-off conversation reports one interrupted message with index -100 in place of
            // its lines.
            if (interrupted)
                shown(true, -100);
            else
                for (int i = 0; i < lines; ++i) shown(false, i);
        }
        if (completion) completion(interrupted);
    }
    std::vector<ConversationType> Types() const {
        std::vector<ConversationType> t;
        for (const auto& s : started) t.push_back(s.type);
        return t;
    }
    std::set<ConversationType> owned;
    bool finalOnes = false;
    bool hold = false;
    bool refuse = false;
    int lines = 3;
    std::vector<Started> started;
    ConversationFinishedAction pending;
    MessageShowedAction pendingShown;
};

// The entrant's papers on the desk: named counter forms; a verdict is needed to give one back.
class FakeDocumentController : public Component, public IDocumentController {
public:
    void Initialize(DocumentControllerSetup setup) override {
        // Points at the caller's data without owning it, so a verdict set there later is seen
        // here. That data must outlive the visit. The documents, in contrast, are moved in and
        // owned.
        verdict = setup.passportVerificationData;
        _documents = std::move(setup.documents);
    }
    // Looks at the forms the entrant has, not at the desk, so it stays true after the papers are
    // given back.
    bool HasAnyDocument() const override { return !forms.empty(); }
    const std::vector<std::unique_ptr<Document>>& Documents() const override { return _documents; }
    bool IsPassport(const GameObject* doc) const override { return doc && doc->name() == "Passport"; }
    // An empty desk is not enough: before a verdict this is false even when no paper has been put
    // down.
    bool AllDocumentsGivenBack() const override { return HasVerdict() && onDesk.empty(); }
    // Other papers may still lie on the desk; just the passport must be gone.
    bool PassportGivenBack() const override {
        return HasVerdict() && std::none_of(onDesk.begin(), onDesk.end(), [](const Ref<GameObject>& d) {
                   return d && d->name() == "Passport";
               });
    }
    void PutDocuments() override {
        ++puts;
        // Later calls are counted but put nothing down, so papers already given back do not
        // reappear.
        if (puts > 1) return;
        for (auto& f : forms) onDesk.emplace_back(f.Get());
    }
    // Clears the whole desk whatever is passed in, and needs no verdict, unlike GiveBackDocument.
    void GiveBackAlternativeDocument(GameObject*, GameObject*) override { onDesk.clear(); }
    void GiveBackDocument(GameObject* doc) override {
        // Without a verdict the request is ignored and the paper stays on the desk.
        if (!HasVerdict()) return;
        std::erase_if(onDesk, [&](const Ref<GameObject>& d) { return d.Get() == doc; });
    }
    // Adds the passport without looking whether it is already there, so it belongs after the
    // passport was given back.
    void PutPassportAgain() override {
        ++passportPutAgain;
        for (auto& f : forms)
            if (f->name() == "Passport") onDesk.emplace_back(f.Get());
    }
    void GiveBackPassportButHoldOn(GameObject* doc) override {
        // Counted even when the missing verdict keeps the passport on the desk.
        ++heldOn;
        GiveBackDocument(doc);
    }
    void SetTempPassport() override { ++tempPassports; }
    bool PutDelayedDocumentIfThereIs(DiscrepancyType type) override {
        // The answer is the same for whichever type is asked; the list shows which types were
        // tried and in what order.
        delayedAsked.push_back(type);
        return delayedAnswer;
    }
    void RemoveAllDocuments() override {
        ++removedAll;
        onDesk.clear();
    }
    // Adds a paper form (a child object of this one) that goes on the desk with the others.
    GameObject* AddForm(const std::string& name) {
        // The form reaches the desk with the first PutDocuments, so add forms before that call.
        GameObject* go = GameObject::Create(name, &transform());
        forms.emplace_back(go);
        return go;
    }
    // Covers both the time before Initialize, when the pointer is null, and the time before the
    // inspector's decision.
    bool HasVerdict() const { return verdict && verdict->VerificationType != PassportVerificationType::None; }

    PassportVerificationData* verdict = nullptr;
    std::vector<Ref<GameObject>> forms;
    std::vector<Ref<GameObject>> onDesk;
    int puts = 0, passportPutAgain = 0, heldOn = 0, tempPassports = 0, removedAll = 0;
    std::vector<DiscrepancyType> delayedAsked;
    bool delayedAnswer = false;

private:
    std::vector<std::unique_ptr<Document>> _documents;
};

// The desk inventory: items and notes become objects named after them; removals are counted.
class FakeInventory : public Component, public IInventoryManager {
public:
    Ref<GameObject> AddItemOnCounter(const std::string& name) override { return Make(name); }
    Ref<GameObject> AddItemOnCounterAt(const std::string& name, Vector2 at) override {
        Ref<GameObject> item = Make(name);
        if (GameObject* go = item.Get()) go->transform().SetPosition({at.x, at.y, 0});
        return item;
    }
    Ref<GameObject> AddCollectionItemOnCounter(const std::string& name) override {
        return Make("collection " + name);
    }
    std::vector<Ref<GameObject>> AddMoneyOnCounter(int value) override {
        std::vector<Ref<GameObject>> notes;
        // A value of 257 gives 257 / 100 = 2 notes of 100 and 57 / 10 = 5 notes of 10. The
        // remaining 7 gets no note, and a value below 10 gives an empty list.
        for (int i = 0; i < value / 100; ++i) notes.push_back(Make("Money100"));
        for (int i = 0; i < (value % 100) / 10; ++i) notes.push_back(Make("Money10"));
        return notes;
    }
    bool RemoveItem(const GameObject* item) override {
        for (auto it = items.begin(); it != items.end(); ++it)
            if (it->Get() == item) {
                // The name is read before the object is destroyed. Erasing invalidates the
                // iterator, so the loop returns straight after it.
                removed.push_back(item->name());
                Object::DestroyImmediate(it->Get());
                items.erase(it);
                return true;
            }
        return false;
    }
    bool RemoveItemByName(const std::string& name) override {
        // Removes the first item of that name and leaves duplicates. Returning at once matters,
        // because RemoveItem changes the list being walked.
        for (const auto& i : items)
            if (i && i->name() == name) return RemoveItem(i.Get());
        return false;
    }
    std::string ItemNameOf(const GameObject* form) const override { return form ? form->name() : ""; }
    // Predictable in place of random: a start of 3 gives "piece3".
    std::string GetRandomCollectionName(int start) const override { return "piece" + std::to_string(start); }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        // Skips references that no longer hold an object, so the result can be shorter than items.
        for (const auto& i : items)
            if (i) n.push_back(i->name());
        return n;
    }
    Ref<GameObject> Make(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // The name decides the component: "Bundle" anywhere in it makes the object a money bundle.
        if (name.find("Bundle") != std::string::npos) go->AddComponent<MoneyBundle>();
        items.emplace_back(go);
        return Ref<GameObject>(go);
    }
    std::vector<Ref<GameObject>> items;
    std::vector<std::string> removed;
};

// The soldiers outside: the walk to the office ends when the test says.
class FakeCommandCenter : public Component, public ICommandCenter {
public:
    void SoldierWalkToOffice(std::function<void()> arrived) override {
        ++walks;
        _arrived = std::move(arrived);
    }
    void Arrive() {
        // Moved out before it is called, so the callback can order another walk and have that
        // walk's callback kept.
        if (auto a = std::move(_arrived)) a();
    }
    int walks = 0;

private:
    std::function<void()> _arrived;
};

// Remembers the switches it is given. By default declaring is allowed and unlocked, and the menu
// reports itself closed whatever is set.
class FakeDeclarationActivator : public Component, public IDiscrepancyDeclarationActivator {
public:
    bool CanShow() const override { return canShow; }
    void SetCanShow(bool value) override { canShow = value; }
    bool LockPanel() const override { return locked; }
    void SetLockPanel(bool value) override { locked = value; }
    void Hide() override { ++hidden; }
    bool IsNextPersonAutomatically() const override { return automatic; }
    bool DiscrepancyMenuIsOpen() const override { return false; }
    bool canShow = true, automatic = true, locked = false;
    int hidden = 0;
};

// A duty calculator that owes a fixed sum.
class FakeCargoDuty : public Component, public ICargoDutyCalcaultor {
public:
    int CalculateDuty(const std::vector<Cargo>&, const Entrant&, bool,
                      const ITodayCountriesDuty*) const override {
        // The cargo and entrant play no part, so the duty is 0 until the test sets it.
        return duty;
    }
    int duty = 0;
};

// Keeps the last requested state of the chip button, but counts the two duty animations. The sum
// and parameter name are dropped.
class FakeCrossingUI : public Component, public ICrossingUIManager {
public:
    void TryToShowScanForChipBtn() override { chipShown = true; }
    void TryToHideScanForChipBtn() override { chipShown = false; }
    void AnimateKelvoraMoneiesToMoneyParam(int, const std::string&) override { ++dutyFlown; }
    void AnimateKelvoraMoneiesDwon() override { ++dutySlidOff; }
    bool chipShown = false;
    int dutyFlown = 0;
    int dutySlidOff = 0;
};

// Counts requests for sheets, prints and the button, and keeps the latest value of names and
// switches. No call here triggers another, so the test has to play any follow-up itself.
class FakeFingerprints : public Component, public IFingerprintSystem {
public:
    void SetAliasName(std::string text) override { alias = std::move(text); }
    void GetFingerprintPaper() override { ++sheets; }
    void GiveFingerprint() override { ++prints; }
    void Initialize(TrivialDiscrepancyType, IDailyRegulationSystem*) override { ++initialized; }
    void Activate() override { active = true; }
    void Deactivate() override { active = false; }
    void SetCurEntrantName(std::string name) override { entrantName = std::move(name); }
    void SetThumbDiscrepancy(bool value) override { thumb = value; }
    void ShowFingerPrintBtn() override { ++buttonShown; }
    std::string alias, entrantName;
    int sheets = 0, prints = 0, initialized = 0, buttonShown = 0;
    bool active = false, thumb = false;
};

// Player assets that keep today's bribes, arrests and accepted bribes.
class CountingPlayerAssets : public FakePlayerAssetManager {
public:
    // A running sum, so a negative value lowers it.
    void ChangeBribesMoney(int value) override { bribes += value; }
    int Bribes() const override { return bribes; }
    // Adds one per call, whatever number is passed.
    void IncreaseArrestCount(int) override { ++arrests; }
    void IncreaseBribesAcceptedCount() override { ++accepted; }
    int BribesAcceptedCount() const override { return accepted; }
    int bribes = 0, arrests = 0, accepted = 0;
};

// The booth's arrest system with a 80-wide button and the soldier's two figures, on its own object; the day
// index and the arrest day are value assets of the test's database.
inline ArrestSystem* BuildTestArrestSystem(const std::string& dayId, const std::string& arrestDayId) {
    // In nlohmann's brace syntax a list made up of pairs that start with a string becomes an
    // object, and other lists become arrays. The extra braces around components and children keep
    // them arrays even with one entry. The three activation days share arrestDayId, so the result
    // does not depend on the game mode.
    const nlohmann::json doc = {
        {"$prefab", "Arrest"},
        {"Root",
         {{"Name", "Arrest"},
          {"Components",
           {{{"$type", "ArrestSystem"},
             {"_arrestingSoldiorSideView", {{"$obj", "Soldier#ArrestingSoldiorSideView"}}},
             {"_matchingDiscrepancies", {"ExpiredPassport", "NoPassport"}},
             {"_dayNumber", {{"$ref", dayId}}},
             {"_casualDayNumberArrestSystemActivated", {{"$ref", arrestDayId}}},
             {"_endlessDayNumberArrestSystemActivated", {{"$ref", arrestDayId}}},
             {"_mainStoryDayNumberArrestSystemActivated", {{"$ref", arrestDayId}}},
             {"_arrestButtonRect", {{"$obj", "Button#RectTransform"}}}}}},
          {"Children",
           {{{"Name", "Button"}, {"Components", {{{"$type", "RectTransform"}, {"_sizeDelta", {80, 80}}}}}},
            {{"Name", "Soldier"},
             {"Components",
              {{{"$type", "ArrestingSoldiorSideView"},
                {"_soldiorSR", {{"$obj", "Soldier/InBooth#SpriteRenderer"}}},
                {"_sidViewBodyAndHeadSR", {{"$obj", "Soldier/Side#SpriteRenderer"}}}}}},
             {"Children",
              {{{"Name", "InBooth"}, {"Components", {{{"$type", "SpriteRenderer"}}}}},
               {{"Name", "Side"}, {"Components", {{{"$type", "SpriteRenderer"}}}}}}}}}}}}};
    std::vector<std::string> errors;
    GameObject* root = PrefabBuilder::BuildPrefab(doc, "memory", nullptr, &errors);
    // A build error marks the test as failed, showing the first message, but does not stop it. The
    // caller must still be ready for a null result.
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    return root ? root->GetComponent<ArrestSystem>() : nullptr;
}

}  // namespace vk::test
