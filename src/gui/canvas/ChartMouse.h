#pragma once
// Connects a chart view's mouse to the chart's mouse work in the core: Qt
// events become plain MouseInput events. Owned by the view.
#include <QObject>
#include <functional>

#include "canvas/CanvasInteraction.h"

class QMouseEvent;

namespace qm {

class ChartView;

class ChartMouse : public QObject {
    Q_OBJECT
public:
    explicit ChartMouse(ChartView& view);

    CanvasInteraction& interaction() { return interaction_; }

    // A Qt mouse event at a page position, as the core takes it.
    static MouseInput Translate(const QMouseEvent& event, QPoint page);

private:
    CanvasInteraction interaction_;
};

}  // namespace qm
