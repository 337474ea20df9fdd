#pragma once
// The booth's test-mode overlay as the story tasks and the sea-border parameters reach it (the shell's
// TestModeCrossingUI implements it): a task refreshes the overlay's task rows when it is done, the parameters
// fill its parameter list once loaded. None in the scene (or test mode off): nothing to refresh. The overlay
// hides itself when test mode is off but still answers: look it up among inactive objects too.

#include <string>
#include <vector>

namespace vk {

class ITestModeCrossingUI {
public:
    virtual ~ITestModeCrossingUI() = default;

    virtual void RefreshTaskPanel() = 0;
    // The names of the running story's parameters, in list order.
    virtual void InitSideEffectsParamsDropDown(const std::vector<std::string>& parameterNames) = 0;
};

}  // namespace vk
