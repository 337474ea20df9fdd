#pragma once
// The sea-border chapter's story parameters that verdicts move.

namespace vk {

enum class DecideSideEffectParameter : int {
    IranMoney = 10,
    IranPeople = 20,
    IranMilitary = 30,
    ArabiaBlock = 100,
    EastBlock = 200,
    WestBlock = 300,
    IranPeopleFood = 1000,
    IranPeoplePower = 1001,
    IranPeopleFuel = 1002,
    IranPeopleHealth = 1003,
    IranMilitaryDeffence = 1101,
    IranMilitaryOffence = 1102,
    WarEnemyMilitaryDeffence = 1204,
    WarEnemyMilitaryOffencee = 1205,
    None = 100000,  // every change naming it is ignored
};

}  // namespace vk
