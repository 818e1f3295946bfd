#pragma once
// The structure tree beside the text file window's editor: sections and their
// keys; it follows the caret, and a click takes the caret to the item's line.
#include <QTreeWidget>
#include <vector>

#include "support/IniOutline.h"

namespace qm {

class IniOutlineView : public QTreeWidget {
    Q_OBJECT
public:
    explicit IniOutlineView(QWidget* parent = nullptr);

    // Builds the tree anew from the text (Windows-1252 bytes, as in the files).
    void setText(const std::string& text);
    // Makes the item of the caret's line current, without telling lineChosen.
    void followLine(int line);
    // The line of an item.
    static int lineOf(const QTreeWidgetItem* item);

signals:
    // The user picked an item: the editor goes to its line.
    void lineChosen(int line);

private:
    QTreeWidgetItem* itemOnLine(int line) const;

    std::vector<IniOutlineItem> outline_;
    bool following_ = false;
};

}  // namespace qm
