/*
 * Keeps the module properties dialog's rules apart from its widget: fixed captions, widths and
 * guidance by kind letter, and a session that remembers one module between Open and Confirm or
 * Cancel. Preview writes each tried aspect straight into the module and repaints it. Confirm or
 * Cancel ends the session by clearing the module pointer, after which every session call does
 * nothing or returns false. Only Confirm pushes a snapshot, so a cancelled dialog leaves the undo
 * history as it was.
 */
#include "props/ModuleProperties.h"

#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

const char* const kAspectNames[kAspectCount] = {
    "General processing", "Call subroutine.", "Input / Output", "Manual action",
    "Prepare",            "Beginning of loop", "End of loop",
};

namespace {
constexpr std::uint8_t kKindBit3 = 0x08;

// A module whose title holds a control character is left out of every file
// and snapshot: a tab typed or pasted into the title would lose the module.
std::string PrintableTitle(std::string title) {
    for (char& c : title) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes below 0x20 other than CR and LF, and 0x7F, become spaces: "a\tb" gives "a b",
        // while line breaks survive.
        if ((b < 0x20 && c != '\r' && c != '\n') || b == 0x7F) c = ' ';
    }
    return title;
}

// Keeps an aspect item within 0 to kAspectCount - 1: -3 gives 0 and 9 gives 6.
int ClampItem(int item) { return item < 0 ? 0 : item >= kAspectCount ? kAspectCount - 1 : item; }
}  // namespace

int ModulePropertiesWidth(char kind) { return kind == 's' ? 495 : 215; }

std::string ModulePropertiesCaption(char kind, const std::string& title) {
    std::string caption;
    switch (kind) {
        case 'd': caption = "Beginning \""; break;
        case 'f': caption = "End \""; break;
        case 's': caption = "Properties of sequence \""; break;
        case 't': caption = "Decision \""; break;
        default: break;
    }
    for (char c : title) {
        // The caption is one line: CR becomes a space and LF is dropped, so "start\r\nmotor" reads
        // "start motor".
        if (c == '\r') caption += ' ';
        else if (c != '\n') caption += c;
    }
    return caption + "\"";
}

std::string ModulePropertiesGuidance(char kind) {
    switch (kind) {
        case 'd': return "The title must describe the process\rExample: \"Rotation\"";
        case 'f': return "The title must describe the end of process\rExample: \"EndRotation\"";
        case 's': return "The title must describe the accomplished action\rExample: \"start motor\"";
        case 't': return "The title must describe the tested condition\rExample: \"ON button down\"";
        default: return std::string();
    }
}

void ModulePropertiesSession::Open(TFigure& m, char kind) {
    m_ = &m;
    kind_ = kind;
    openedLook_ = m.Look;
}

// Look is twice the item, so Look 4 shows item 2; a look above the range, such as 20, shows the
// last item.
int ModulePropertiesSession::AspectItem() const { return m_ ? ClampItem(m_->Look / 2) : 0; }

void ModulePropertiesSession::Preview(int item) {
    if (!m_) return;
    m_->Look = static_cast<std::uint8_t>(2 * ClampItem(item));
    m_->Owner().Repaint();
}

bool ModulePropertiesSession::Confirm(const std::string& typed, int item) {
    if (!m_) return false;
    const std::string title = PrintableTitle(typed);
    TOBox& box = m_->Owner();
    if (title.empty()) {
        box.dialogs().message("The module must have a title", MsgWarning);
        return false;
    }
    // The previews already changed the look: the snapshot must hold the look
    // the module had, or undoing the dialog would keep the last aspect tried.
    const std::uint8_t tried = m_->Look;
    m_->Look = openedLook_;
    SnapshotBefore(box, EditOp::ModuleProperties);
    m_->Look = tried;

    const std::uint8_t look = static_cast<std::uint8_t>(2 * ClampItem(item));
    // Bit 3 of Kind is cleared on every OK, and a change there alone also marks the chart
    // modified.
    const std::uint8_t kind = static_cast<std::uint8_t>(m_->Kind & ~kKindBit3);
    if (look != openedLook_ || kind != m_->Kind || title != m_->Title) box.Pbx.Modified = true;
    m_->Look = look;
    m_->Kind = kind;
    m_->Title = title;
    box.Repaint();
    m_ = nullptr;
    return true;
}

void ModulePropertiesSession::Cancel() {
    if (!m_) return;
    m_->Look = openedLook_;
    m_->Owner().Repaint();
    m_ = nullptr;
}

}  // namespace qm
