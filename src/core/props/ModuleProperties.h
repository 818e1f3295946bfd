#pragma once
// The rules of the module properties dialog: its texts by kind letter, the
// aspect preview, OK and Cancel. The dialog widget only shows and forwards.
#include <cstdint>
#include <string>

namespace qm {

class TFigure;

// The seven sequence aspects, in the order of the aspect choice; item i is Look 2 * i.
constexpr int kAspectCount = 7;
extern const char* const kAspectNames[kAspectCount];

// Window width: the aspect choice shows only for a sequence.
int ModulePropertiesWidth(char kind);
// The caption: a prefix by kind, the title on one line, and a closing quote.
std::string ModulePropertiesCaption(char kind, const std::string& title);
// The guidance text shown below the title box once it is clicked.
std::string ModulePropertiesGuidance(char kind);

// One opening of the dialog on one module.
class ModulePropertiesSession {
public:
    // Notes the module's look for Cancel.
    void Open(TFigure& m, char kind);

    TFigure* Module() const { return m_; }
    char Kind() const { return kind_; }
    // The aspect item the choice shows for the module.
    int AspectItem() const;

    // Choosing an aspect previews it on the chart at once.
    void Preview(int item);
    // OK: false (after the warning) when the title is empty; the dialog stays.
    // Otherwise one snapshot of the module as it was before the dialog opened
    // and the title (CR LF line breaks; other control characters become
    // spaces) and aspect are set.
    bool Confirm(const std::string& title, int item);
    // Cancel: the noted look comes back.
    void Cancel();

private:
    TFigure* m_ = nullptr;
    char kind_ = 0;
    std::uint8_t openedLook_ = 0;
};

}  // namespace qm
