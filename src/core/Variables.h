#pragma once
// Value assets: one value shared by every component that references the asset. A write lasts for the run and
// is never saved; a restart gives the designer's value again.

#include <string>

#include "core/Date.h"
#include "engine/assets/Asset.h"

namespace vk {

class IntVariable : public Asset {
public:
    int Value = 0;
};

class FloatVariable : public Asset {
public:
    float Value = 0;
};

class BoolVariable : public Asset {
public:
    bool Value = false;
};

class StringVariable : public Asset {
public:
    std::string Value;
};

// The origin date of the running story.
class DateContainer : public Asset {
public:
    ::vk::Date Date() const { return _date; }
    void SetDate(::vk::Date date) { _date = date; }
    ::vk::Date _date;
};

}  // namespace vk
