/*
 * Makes the booth skin and theme assets and their enumerations known to the type registry, and
 * does nothing else. The two assets hold no reference to each other: what links a skin to its
 * theme data is the equal `Theme` value.
 */
#include "economy/BoothSkin.h"

#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(BoothSkinTheme, Default, Lux, Japanese, Christmas);
// The right desk's background, centre image and border are separate object types, so each of these
// parts is matched by skins of its own.
VK_ENUM(BoothObjType, RightDesk_BG, RightDesk_CenterImage, RightDesk_Border, Stamp, LeftDesk, Microphone,
        Date_DigitalDevice, Weight_DigitalDevice, SmallThings, Flag, Fax, Glass, Wall, Clock, Panel,
        HeightChart, Lamp);
// A skin type names one particular look, so several can belong to one object, as the five
// Jap_LeftDesk entries do. The object cannot be worked out from the name, since Lux_PenHolder and
// Jap_Daruma have no object type of the same name; it is read from the skin's `ObjType`.
VK_ENUM(BoothSkinType, Def_RightDeskBG, Def_Stamp, Def_LeftDesk, Def_Microphone, Def_DateDigitalDevice,
        Def_WeightDigitalDevice, Def_Flag, Def_Fax, Def_Glass, Def_Wall, Def_Clock, Def_Panel,
        Def_HeightChart, Def_Lamp, Lux_RightDeskBG, Lux_RightDeskBorder, Lux_Stamp, Lux_LeftDesk,
        Lux_Microphone, Lux_DateDigitalDevice, Lux_WeightDigitalDevice, Lux_PenHolder, Lux_Flag, Lux_Fax,
        Lux_Glass, Lux_Wall, Lux_Clock, Lux_Panel, Lux_HeightChart, Lux_Lamp, Jap_RightDeskBG_BlueSea,
        Jap_RightDeskBG_Cherry, Jap_RightDeskBG_Ninja, Jap_RightDeskBG_Ocean, Jap_RightDeskBG_Samurai,
        Jap_RightDeskBorder, Jap_Stamp, Jap_LeftDesk_BlueSea, Jap_LeftDesk_Cherry, Jap_LeftDesk_Ninja,
        Jap_LeftDesk_Ocean, Jap_LeftDesk_Samurai, Jap_Microphone, Jap_DateDigitalDevice,
        Jap_WeightDigitalDevice, Jap_Daruma, Jap_Flag, Jap_Fax, Jap_Glass, Jap_Wall_Red, Jap_Wall_Blue,
        Jap_Wall_Green, Jap_Wall_Pink, Jap_Clock, Jap_Panel_house, Jap_Panel_Cherry, Jap_HeightChart,
        Jap_Lamp, Jap_RightDesk_CenterImage_Cherry, Jap_RightDesk_CenterImage_Ninja,
        Jap_RightDesk_CenterImage_Samurai, Jap_RightDesk_CenterImage_Circle, Chr_RightDeskBG_01,
        Chr_RightDeskBG_02, Chr_RightDeskBG_03, Chr_RightDeskBG_04, Chr_Stamp_01, Chr_Stamp_02, Chr_Stamp_03,
        Chr_Stamp_04, Chr_LeftDesk_01, Chr_LeftDesk_02, Chr_LeftDesk_03, Chr_LeftDesk_04, Chr_Microphone_Papa,
        Chr_Microphone_Black_Red, Chr_Small_Thing_Toy, Chr_Small_Thing_GiftBox, Chr_Flag, Chr_Fax_Type1,
        Chr_Fax_Type2, Chr_Glass_01, Chr_Glass_02_03, Chr_Glass_04, Chr_Wall_01, Chr_Wall_02, Chr_Wall_03,
        Chr_Wall_04, Chr_Panel_Tree, Chr_HeightChart, Chr_Lamp_01, Chr_Lamp_02, Chr_Lamp_03, Chr_Lamp_04,
        Chr_RightDesk_CenterImage_02, Chr_RightDesk_CenterImage_03);
// Theme, SkinType and ObjType are registered as independent fields and nothing here compares them,
// so whoever edits a skin must keep the three in agreement.
VK_TYPE(BoothSkin, Asset, ID, Theme, SkinType, ObjType, Hideable, StampType, NameKey, DescriptionKey,
        CoinPrice, CanObtainedByAds);
VK_TYPE(BoothThemeData, Asset, ID, Theme, NameKey, DescriptionKey);

}  // namespace vk
