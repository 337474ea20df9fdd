#pragma once
// What the main menu's save icon asks of the cloud save: save the player's progress to the web service now.

namespace vk {

class ICloudSaveProgress {
public:
    virtual ~ICloudSaveProgress() = default;
    virtual void TryToSave() = 0;
};

}  // namespace vk
