/*
 * Provides default module titles and the module recipe behind each toolbar tag.
 */
#include "chart/ModuleTypes.h"

#include "chart/OBox.h"

namespace qm {

namespace {

const char* PrefixOf(std::uint8_t typ) {
    switch (typ) {
        case TypStart: return "Begin";
        case TypSequence: return "";
        case TypDecision: return "C";
        case TypEnd: return "End";
        default: return nullptr;
    }
}

}  // namespace

std::string DefaultTitle(const TOBox& box, std::uint8_t typ) {
    const char* prefix = PrefixOf(typ);
    if (!prefix) return "?";
    std::string p(prefix);
    // Only titles one character longer than the prefix are looked at, whatever they start with,
    // and their last character counts: decisions CA and CB give CC, while CA1 is ignored.
    std::size_t len = p.size() + 1;
    unsigned char highest = 0;
    for (const auto& m : box.Modules()) {
        if (m->Typ != typ || m->Title.size() != len) continue;
        auto last = static_cast<unsigned char>(m->Title.back());
        if (last > highest) highest = last;
    }
    char letter = highest ? static_cast<char>(highest + 1) : 'A';
    return p + letter;
}

ModuleRecipe RecipeOfTag(int tag) {
    // Tags 0 to 5 map straight to that module type with look 0 and the default title; any other
    // tag that is not listed gives a general sequence.
    if (tag >= 0 && tag <= 5) return {static_cast<std::uint8_t>(tag), 0, {}};
    switch (tag) {
        case 16: return {TypSequence, LookPrepare, "Initialization"};
        case 17: return {TypSequence, LookInputOutput, "Inputs read"};
        case 18: return {TypSequence, LookInputOutput, "Write.."};
        case 19: return {TypSequence, LookLoopBegin, "Loop begin"};
        case 20: return {TypSequence, LookLoopEnd, "Loop end"};
        case 21: return {TypSequence, LookCall, {}};
        case 22: return {TypSequence, LookManual, {}};
        default: return {TypSequence, LookGeneral, {}};
    }
}

}  // namespace qm
