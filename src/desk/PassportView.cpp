/*
 * Fills the open passport from a document: Initialize stores the country name, checks the type and
 * hands over to Fill, which writes each text, label and image in turn. The running mode chooses
 * between age and birth date and decides which localisation scope the country labels use. The
 * country name must be stored before Fill runs, since the common passport derives its label,
 * colour and icons from it. An exception thrown while filling is reported and ends there, leaving
 * the fields set so far.
 */
#include "desk/PassportView.h"

#include "core/EnumHelper.h"
#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"
#include "papers/CountriesFlagData.h"
#include "papers/Passport.h"
#include "papers/StraitofKelvoraCountry.h"

namespace vk {

VK_TYPE(PassportView, Component, BgMesh, _countryLocation, _passportIsCommon, _sets, _name, _sex, _state,
        _birth, _birthLabel, _countryLabels, _expiration, _code, _coverSpriteRenderer, _topIcon, _bottomIcon,
        _picture);

// Gives the key of the first list entry for this location, or an empty string when none matches.
std::string PassportView::LocationKey() const {
    for (const auto& entry : Countries::LocationBaseCountryNameKeyList())
        if (entry.Location == _countryLocation) return entry.CountryNameKey;
    return {};
}

void PassportView::Initialize(const Document* document, const std::string& countryName) {
    _countryName = countryName;
    // A null document or one of another type fails the cast, and the view keeps what it showed.
    const auto* passport = dynamic_cast<const Passport*>(document);
    if (!passport) return;
    try {
        Fill(*passport);
    } catch (const std::exception& e) {
        paper::ReportFailure("PassportView", e);
    }
}

void PassportView::Fill(const Passport& passport) {
    RunningMode mode = RunningMode::Current();
    MainStoryName story = mode.StoryName;
    _sets.Show(paper::IsRtl());

    std::string countryKey;
    MainStoryName labelScope = story;
    // Casual mode looks the country key up under the Casual scope; otherwise the scope stays the
    // running story's.
    if (mode.IsCasual) {
        _birth.Set(paper::Native(std::to_string(passport.Age)));
        _birthLabel.SetKey("document/passport/age", MainStoryName::Casual);
        countryKey = LocationKey();
        labelScope = MainStoryName::Casual;
    } else {
        _birth.Set(paper::DateText(passport.BirthDate));
        _birthLabel.SetKey("document/passport/dob", MainStoryName::Casual);
        if (_passportIsCommon)
            countryKey =
                EnumHelper::GetDescriptionFromString<StraitofKelvoraCountry>(_countryName).value_or("");
        else
            countryKey = LocationKey();
    }
    for (const auto& label : _countryLabels)
        if (label) label->SetKey(countryKey, labelScope);

    if (_passportIsCommon)
        if (const CountriesFlagData* flags = CountriesFlagData::GetInstance()) {
            if (_coverSpriteRenderer) _coverSpriteRenderer->SetColor(flags->GetPassportColorOf(_countryName));
            std::string icon = flags->GetPassportIconOf(_countryName);
            // Pointers avoid copying the refs; an empty icon name leaves both sprites as they
            // were.
            for (const auto* r : {&_topIcon, &_bottomIcon})
                if (*r && !icon.empty()) (*r)->SetSprite(icon);
        }

    _name.Set(passport.Name);
    _sex.Set(paper::GeneralText(passport.Sex == Sex::Female ? "document/common/sex/female"
                                                            : "document/common/sex/male"));

    // The state is written in the story's own words; any of the story's names for it will do.
    std::string part = "_cities/" + passport.StateName;
    Log::Info("\"_cities/\" + passport.StateName :{}", part);
    std::vector<std::string> keys;
    // Without a localisation system the list stays empty and the state is written as an empty
    // text.
    if (LocalizationSystem* s = LocalizationSystem::GetInstance()) keys = s->GetAllKeys(story, part);
    for (const auto& k : keys) Log::Info("findedStateKey: {}", k);
    // The pick is drawn anew at each fill, so one passport can show different names when filled
    // twice. With three keys the index must be 0, 1 or 2.
    _state.Set(keys.empty()
                   ? std::string()
                   : paper::StoryText(
                         story, keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))]));

    _expiration.Set(paper::DateText(passport.ExpirationDate));
    _code.Set(paper::Native(passport.Code));
    _picture.Show(passport.IsCustomEntrant, passport.DiscrepancyType == DiscrepancyType::PassportPicture,
                  passport.AppearanceGroup, passport.AppearanceId, passport.YSFaceInfo,
                  story == MainStoryName::StraitofKelvora);
}

}  // namespace vk
