/*
 * Keeps a help context number as a dynamic property of a widget. The lookup walks from the widget
 * up through its parents and returns the first value set, so children take an ancestor's context,
 * and gives 0 when none is set.
 */
#include "support/HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace qm {

namespace {
const char* const kProperty = "quillmapHelpContext";
}

void SetHelpContext(QWidget* widget, int context) { widget->setProperty(kProperty, context); }

int HelpContextOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kProperty);
        if (v.isValid()) return v.toInt();
    }
    return 0;
}

}  // namespace qm
