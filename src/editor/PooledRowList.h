#pragma once
// The editor's lists (stories, days, persons, intro pages) are pools of row objects made once per scene up to
// the list's maximum. Rows are shown, hidden, rebound and reordered, never destroyed; after every change the
// record at index i carries number i and the row at pool position i shows it. A row is bound to its record
// by pointer only while it is shown: hidden rows are unbound, so no row keeps a record that a list change or
// a story switch has moved away.
//
// A row component provides Bind(Record*, int position), SaveInputFields() (typed text into its record) and
// UpdateUI().

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace vk {

template <typename Row, typename Record>
class PooledRowList {
public:
    // `number` is the record's own index field; null for records that carry none.
    explicit PooledRowList(int Record::*number = nullptr) : _number(number) {}

    bool IsBuilt() const { return _built; }
    int Count() const { return _count; }
    int Max() const { return static_cast<int>(_rows.size()); }
    Row* At(int position) const {
        return position >= 0 && position < Max() ? _rows[static_cast<std::size_t>(position)].Get() : nullptr;
    }

    // Makes `max` rows under the parent, all hidden.
    void Build(const Prefab* rowTemplate, Transform* parent, int max, std::string_view listName) {
        _built = true;
        _rows.clear();
        if (!rowTemplate) {
            Log::Error("[YourStory] the {} list has no row template; it shows nothing", listName);
            return;
        }
        for (int i = 0; i < max; ++i) {
            GameObject* made = rowTemplate->Instantiate(parent);
            Row* row = made ? made->GetComponent<Row>() : nullptr;
            if (!row) {
                Log::Error("[YourStory] the {} row template does not make a row", listName);
                continue;
            }
            made->transform().SetAsLastSibling();
            made->SetActive(false);
            _rows.emplace_back(row);
        }
    }

    // Shows one row per record (as many as the pool holds).
    void Load(std::vector<Record>& records, GameObject* addButton, std::string_view listName) {
        if (static_cast<int>(records.size()) > Max())
            Log::Error("[YourStory] the {} list holds {} entries but shows only {}", listName, records.size(),
                       Max());
        Arrange(records, addButton);
    }

    // Appends `fresh` as the next record and shows it; at the maximum only logs `limitMessage`.
    Row* Add(std::vector<Record>& records, Record fresh, GameObject* addButton,
             std::string_view limitMessage) {
        if (static_cast<int>(records.size()) >= Max()) {
            Log::Info("{}", limitMessage);
            return nullptr;
        }
        SaveInputFields();
        if (_number) fresh.*_number = static_cast<int>(records.size());
        records.push_back(std::move(fresh));
        Arrange(records, addButton);
        return At(static_cast<int>(records.size()) - 1);
    }

    // Puts `fresh` in as entry `index` (0..count) and shows it; the later entries move one place on. At the
    // maximum only logs `limitMessage`.
    Row* Insert(std::vector<Record>& records, int index, Record fresh, GameObject* addButton,
                std::string_view limitMessage) {
        if (static_cast<int>(records.size()) >= Max()) {
            Log::Info("{}", limitMessage);
            return nullptr;
        }
        SaveInputFields();
        const int at = std::clamp(index, 0, _count);
        records.insert(records.begin() + at, std::move(fresh));
        Arrange(records, addButton);
        return At(at);
    }

    void Remove(std::vector<Record>& records, int n, GameObject* addButton) {
        SaveInputFields();
        if (n < 0 || n >= static_cast<int>(records.size())) {
            Log::Error("[YourStory] there is no entry {} to remove", n);
            return;
        }
        records.erase(records.begin() + n);
        Arrange(records, addButton);
    }

    // Swaps entry n with its neighbour (-1 before, +1 after); at either end only the typed texts are kept.
    void Move(std::vector<Record>& records, int n, int direction, GameObject* addButton) {
        SaveInputFields();
        const int other = n + direction;
        if (n < 0 || other < 0 || n >= static_cast<int>(records.size()) ||
            other >= static_cast<int>(records.size()))
            return;
        std::swap(records[static_cast<std::size_t>(n)], records[static_cast<std::size_t>(other)]);
        Arrange(records, addButton);
    }

    void SaveInputFields() {
        for (int i = 0; i < _count; ++i)
            if (Row* row = At(i)) row->SaveInputFields();
    }
    void UpdateUI() {
        for (int i = 0; i < _count; ++i)
            if (Row* row = At(i)) row->UpdateUI();
    }

private:
    void Arrange(std::vector<Record>& records, GameObject* addButton) {
        _count = std::min(static_cast<int>(records.size()), Max());
        for (int i = 0; i < Max(); ++i) {
            Row* row = At(i);
            if (!row) continue;
            if (i < _count) {
                Record& record = records[static_cast<std::size_t>(i)];
                if (_number) record.*_number = i;
                row->gameObject().SetActive(true);
                row->transform().SetAsLastSibling();
                row->Bind(&record, i);
            } else {
                row->Bind(nullptr, i);
                row->gameObject().SetActive(false);
                row->transform().SetAsLastSibling();
            }
        }
        if (addButton) addButton->transform().SetAsLastSibling();
    }

    int Record::*_number = nullptr;
    bool _built = false;
    int _count = 0;
    std::vector<Ref<Row>> _rows;
};

}  // namespace vk
