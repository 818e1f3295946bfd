#pragma once
// Translation of a macro-structure's code template into the code it stands for.
#include <string>
#include <vector>

namespace qm {

class TOBox;
class TFigure;

struct RouteResult {
    // The translated code; empty when the structure has no head or nothing is left.
    std::string CodeText;
    // Modules that stop answering a single click (those without source text, when
    // the structure of group "A" — the macro window's preview — is translated).
    std::vector<TFigure*> ClickRemoved;
};

// Translates the structure of the group in the chart. On the way it prepares
// the members for placing: line breaks at the end of their texts are removed,
// their structure types are filled in, and the head's template loses the text
// markers of (the first four) members the structure does not have.
RouteResult Route(TOBox& box, char group);

// What the code pane shows for a translation: the code, or "// Bad macro" (which
// then becomes the code) when it is empty, re-indented by two spaces a step.
std::string CodePaneText(std::string& codeText);

}  // namespace qm
