#pragma once
// Ship cargo: its categories and one cargo line of a ship (shipping bill, customs duty, cargo rules).

#include <string>

namespace vk {

enum class ECargoCat : int {
    Food = 0,
    Fuel = 1,
    Clothing = 2,
    Mineral = 3,
    IndustrialMaterial = 4,
    Technology = 5,
    Military = 6,
    Chemicals = 7,
    HomeAppliances = 8,
    Medicine = 9,
    Radioactive = 10,
};

struct Cargo {
    ECargoCat Category{};
    // The resource path of the cargo item's data; the cargo database that owns those items is not built yet.
    std::string Item;
    int Number = 0;  // units
};

}  // namespace vk
