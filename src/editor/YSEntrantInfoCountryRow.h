#pragma once
// An entrant-details row that picks one of the open story's country names (the home country included). The
// names are read again from the story before every operation but GetValue, so a country renamed in the story
// settings shows at once.

#include "editor/NameListRow.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class YSEntrantInfoCountryRow : public NameListRow {
    VK_REFLECTABLE;

public:
    void UpdateCountriesName();

protected:
    void RefreshNames() override { UpdateCountriesName(); }
    int FirstIndex() const override { return _initCountryIdx; }

private:
    int _initCountryIdx = 0;
};

}  // namespace vk
