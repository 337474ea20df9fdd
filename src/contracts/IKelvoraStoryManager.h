#pragma once
// The sea-border chapter's scripted notice, shown by the booth's day opening on the fifth day (when the blocs
// start anew). The economy's KelvoraStoryManager implements it.

namespace vk {

class IKelvoraStoryManager {
public:
    virtual ~IKelvoraStoryManager() = default;
    virtual void ShowCountryParamChangeInfo() = 0;
};

}  // namespace vk
