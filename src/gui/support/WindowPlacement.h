#pragma once
// Where windows go: wholly on the screen that holds the main window, centred
// on it unless told otherwise, at the size their content needs and, for the
// windows a user resizes, at the size they were left.
#include <QPoint>
#include <QSize>

class QRect;
class QScreen;
class QWidget;

namespace qm {

// The screen holding anchor's window (the primary screen without one).
QScreen* ScreenOf(const QWidget* anchor);
// The available area of that screen.
QRect AvailableArea(const QWidget* anchor);

// Grows w, once polished, to what its layout needs at the least.
void FitContent(QWidget& w);
// Moves w so that its frame's top-left is as near to topLeft as the screen of
// anchor allows with the whole frame on it; a window larger than that screen
// shrinks to it first.
void PlaceOnScreen(QWidget& w, QPoint topLeft, const QWidget* anchor);
// Centres w on anchor's window (on its screen when that window is hidden),
// wholly on that screen.
void CentreOn(QWidget& w, const QWidget* anchor);
// The frame w will have: its own once shown, otherwise its size with a title bar.
QSize FrameSize(const QWidget& w);
// Centres w on the screen holding anchor's window.
void CentreOnScreen(QWidget& w, const QWidget* anchor);

// The size w was left at (by its object name), never below what its layout
// needs; fallback when it was never resized.
void RestoreSize(QWidget& w, QSize fallback);
void RememberSize(const QWidget& w);

}  // namespace qm
