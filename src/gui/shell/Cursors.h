#pragma once
// The program's thirteen cursors, drawn in code and known by number:
// 1 "DEBUT", 2 "SEQ", 3 "TEST", 4 "FIN", 5 "TEXTE", 6 "SP", 7 "FLECHED",
// 8 "FLECHG", 9 "FLECHEB", 10 "CIBLEG", 11 "CIBLEH", 12 "CIBLED", 13 "CIBLEB".
#include <QCursor>
#include <QMap>

namespace qm {

class CursorTable {
public:
    static constexpr int kCount = 13;

    // Draws and registers all thirteen.
    CursorTable();

    // The cursor of a number; the standard arrow for 0 and unknown numbers.
    QCursor cursor(int number) const;
    bool has(int number) const { return cursors_.contains(number); }
    static const char* resourceName(int number);
    // The picture of one cursor (32 x 32, transparent), and where it points.
    // Drawn for a device pixel ratio (0: the application's), hot spot in logical pixels.
    static QPixmap draw(int number, QPoint* hotSpot, qreal ratio = 0);

private:
    QMap<int, QCursor> cursors_;
};

}  // namespace qm
