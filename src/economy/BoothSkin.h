#pragma once
// The designer's definition of one booth skin and of one theme. The program reads them and writes only a
// skin's CoinPrice, which the items catalogue sets at run time.

#include <string>

#include "contracts/BoothSkinTypes.h"
#include "contracts/SkinStampType.h"
#include "engine/assets/Asset.h"

namespace vk {

class BoothSkin : public Asset {
public:
    std::string ID;  // the code of the skin's product in the items catalogue
    BoothSkinTheme Theme = BoothSkinTheme::Default;
    BoothSkinType SkinType = BoothSkinType::Def_RightDeskBG;
    BoothObjType ObjType = BoothObjType::RightDesk_BG;
    bool Hideable = false;                             // the player may unchoose it and leave its object bare
    SkinStampType StampType = SkinStampType::Default;  // read for Stamp skins
    std::string NameKey;
    std::string DescriptionKey;
    int CoinPrice = 1000;
    bool CanObtainedByAds = false;
};

class BoothThemeData : public Asset {
public:
    std::string ID;
    BoothSkinTheme Theme = BoothSkinTheme::Default;
    std::string NameKey;
    std::string DescriptionKey;
};

}  // namespace vk
