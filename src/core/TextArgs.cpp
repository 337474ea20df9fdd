/*
 * Fills the placeholders in place, one argument after another.
 */
#include "core/TextArgs.h"

namespace vk {

void ReplaceTextArgs(std::string& text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // Resuming past the inserted text keeps an argument that contains its own placeholder from
        // looping forever.
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + args[i].size()))
            text.replace(at, placeholder.size(), args[i]);
    }
}

}  // namespace vk
