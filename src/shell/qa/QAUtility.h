#pragma once
// Designers' content checks kept in the game as one data asset. The checks themselves belong to the content
// tools and do nothing in the game; the scene walk is what the checks and testers share.

#include <vector>

#include "core/AssetBaseSingleton.h"
#include "core/LocalizationSystem.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class QAUtility : public AssetBaseSingleton<QAUtility> {
    VK_REFLECTABLE;

public:
    void AnyQuestionWithNullChatButtonClicked() {}
    void AnyQuestionWithNullChat() {}
    void AnyPrefabWithNullSpriteButtonClicked() {}
    void AnyPrefabWithNullSprite() {}
    void AssignLocalizationToAllTextViewClicked() {}
    void AssignLocalizationToAllTextView() {}
    void ChackAnyWrongKeyAssigned() {}
    void AnyWrongKeyAssigned() {}

    // Every component of type T of the active scene, inactive ones included: root by root in the scene's
    // order, each root with its descendants. A root is walked only when the caller gets that far.
    template <typename T>
    class ComponentWalk;
    template <typename T>
    static ComponentWalk<T> FindAllObjectsOfTypeExpensive();

    // The assets the content checks look through (held by reference so they stay loaded for them).
    Ref<LocalizationSystem> _localizationSystem;
    Ref<Asset> AllInterrogationProjectData;
    Ref<Asset> CharacterSpriteDataContainer;
    Ref<Asset> EntrantAppearanceObjGroupList;
};

template <typename T>
class QAUtility::ComponentWalk {
public:
    explicit ComponentWalk(std::vector<Ref<GameObject>> roots) : _roots(std::move(roots)) {}

    class iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(const std::vector<Ref<GameObject>>* roots) : _roots(roots) { Advance(); }
        T* operator*() const { return _found[_at]; }
        iterator& operator++() {
            if (++_at >= _found.size()) Advance();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& other) const { return Done() == other.Done(); }

    private:
        bool Done() const { return !_roots || _at >= _found.size(); }
        // Takes the next root that has any such component.
        void Advance() {
            _found.clear();
            _at = 0;
            while (_roots && _root < _roots->size() && _found.empty())
                if (GameObject* root = (*_roots)[_root++].Get())
                    _found = root->GetComponentsInChildren<T>(true);
        }
        const std::vector<Ref<GameObject>>* _roots = nullptr;
        std::size_t _root = 0;
        std::vector<T*> _found;
        std::size_t _at = 0;
    };

    iterator begin() const { return iterator(&_roots); }
    iterator end() const { return iterator(); }

private:
    std::vector<Ref<GameObject>> _roots;
};

template <typename T>
QAUtility::ComponentWalk<T> QAUtility::FindAllObjectsOfTypeExpensive() {
    std::vector<Ref<GameObject>> roots;
    if (Scene* scene = Engine::Current().Scenes().ActiveScene())
        for (GameObject* root : scene->roots()) roots.emplace_back(root);
    return ComponentWalk<T>(std::move(roots));
}

}  // namespace vk
