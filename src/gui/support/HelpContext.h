#pragma once
// The help context of a control: set on the control or on one of its
// parents; F1 shows the topic of the focused control's context.
class QWidget;

namespace qm {

void SetHelpContext(QWidget* widget, int context);
// The context of the nearest control, from widget up, that has one; 0 (the
// default topic) when none has.
int HelpContextOf(const QWidget* widget);

}  // namespace qm
