#pragma once
// Default titles and sizes of the module types.
#include <cstdint>
#include <string>

namespace qm {

class TOBox;

// "Begin"/""/"C"/"End" followed by the next free letter; "?" for other types.
std::string DefaultTitle(const TOBox& box, std::uint8_t typ);

// The toolbar tags: 0..5 create that type, 16..22 a sequence of an aspect.
struct ModuleRecipe {
    std::uint8_t typ = 1;
    std::uint8_t look = 0;
    std::string title;  // empty: the default title of the type
};
ModuleRecipe RecipeOfTag(int tag);

}  // namespace qm
