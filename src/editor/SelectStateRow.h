#pragma once
// An entrant-details row that picks one city: of the home country for a home citizen, otherwise of the
// country the country row shows, both from the active country list. The cities offered change only when
// ValidateInputState runs (on waking, when the details panel resets its rows, and from the citizenship and
// country rows' value-changed events), and it puts the row on the first of them.

#include <string>
#include <vector>

#include "editor/NameListRow.h"
#include "editor/SelectRow.h"
#include "editor/YSEntrantInfoCountryRow.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class SelectStateRow : public NameListRow {
    VK_REFLECTABLE;

public:
    std::vector<std::string> GetAllProperStateName() const;
    void ValidateInputState();

protected:
    void Awake() override;
    int FirstIndex() const override { return _initStateIdx; }

private:
    Ref<SelectRow> _citizenTypeSR;
    Ref<YSEntrantInfoCountryRow> _countryNameCR;
    int _initStateIdx = 0;
};

}  // namespace vk
