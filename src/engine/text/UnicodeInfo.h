#pragma once
// The few character properties the layout needs, read from HarfBuzz's Unicode tables.

#include <cstdint>

namespace vk::unicode {

uint32_t Script(char32_t c);           // a HarfBuzz script tag
bool IsCommonScript(uint32_t script);  // Common, Inherited or Unknown: takes its neighbours' script
bool IsMark(char32_t c);               // combining marks and joiners stay with the character before them
bool IsSpace(char32_t c);              // a line may break after these
bool BreaksAround(char32_t c);         // Han, kana and the like: a line may break before and after each one

}  // namespace vk::unicode
