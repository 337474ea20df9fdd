#pragma once
// The training paper on the room's desk: the day's regulation pages with the day's date, paged like the
// other papers, and the controller that builds it from the day's official regulation when it is enabled.

#include <string>
#include <vector>

#include "core/Variables.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "interrogation/PagedPaper.h"

namespace vk {

class OfficialRegulationData;
class RegulationPageDatabase;
class RegulationPageView;
class SoundObject;
class WorldTextRenderer;

class TrainingPaper : public Component {
    VK_REFLECTABLE;

public:
    TrainingPaper() = default;
    TrainingPaper(const TrainingPaper&) = default;

    void Initialize(const std::string& currentDate);
    const PagedPaper& Pages() const { return _paper; }

    Ref<Transform> _pageRoot;
    Ref<GameObject> _prevPageButton;
    Ref<GameObject> _nextPageButton;
    Ref<GameObject> _checkAllProgress;
    Ref<WorldTextRenderer> _pageNumberTextMesh;
    Ref<WorldTextRenderer> _dateTextMesh;
    Ref<SoundObject> _nextPageSound;

protected:
    void LateUpdate() override;

private:
    RunTime<PagedPaper> _paper;
};

class TrainingPaperController : public Component {
    VK_REFLECTABLE;

public:
    TrainingPaperController() = default;
    TrainingPaperController(const TrainingPaperController&) = default;

    const std::vector<Ref<RegulationPageView>>& PageViews() const { return _pageViewList; }

    Ref<RegulationPageDatabase> _trainingPageTemplates;
    std::vector<Ref<OfficialRegulationData>> _dailyOfficialRegulation;
    Ref<Transform> _pageRoot;
    Ref<TrainingPaper> _trainingPaper;
    Ref<IntVariable> _dayNumber;
    Ref<DateContainer> _originDate;
    // From the second day on the paper lies at a spot drawn in this box (both corners included).
    Vector2 _laterDaySpotMin{-4, -15};
    Vector2 _laterDaySpotMax{4, -9};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RunTime<std::vector<Ref<RegulationPageView>>> _pageViewList;
};

}  // namespace vk
