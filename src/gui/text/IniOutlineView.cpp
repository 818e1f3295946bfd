/*
 * Shows an INI outline as a tree: one top item per IniOutline entry, with its keys as children,
 * each holding its source line under kLineRole. following_ keeps lineChosen silent while the tree
 * is rebuilt or moved to the caret. Only a current-item change made by the user sends the editor
 * to a line.
 */
#include "text/IniOutlineView.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include "support/Encoding.h"

namespace qm {

namespace {
constexpr int kLineRole = Qt::UserRole;
}

IniOutlineView::IniOutlineView(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("IniOutline"));
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && !following_) emit lineChosen(lineOf(item));
    });
}

// A null item gives -1; items store their line as an int in column 0.
int IniOutlineView::lineOf(const QTreeWidgetItem* item) { return item ? item->data(0, kLineRole).toInt() : -1; }

void IniOutlineView::setText(const std::string& text) {
    std::vector<IniOutlineItem> outline = IniOutline(text);
    // Keep which sections the user folded, by name.
    QStringList collapsed;
    // Folded sections are remembered by their text, and only items with children count. A section
    // renamed in the text therefore comes back expanded.
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->childCount() > 0 && !topLevelItem(i)->isExpanded()) collapsed << topLevelItem(i)->text(0);

    // Rebuilding changes the current item, so lineChosen is silenced; the previous flag is
    // restored rather than cleared.
    const bool wasFollowing = following_;
    following_ = true;
    clear();
    outline_ = std::move(outline);
    QFont bold = font();
    bold.setBold(true);
    for (const IniOutlineItem& item : outline_) {
        auto* top = new QTreeWidgetItem(this, QStringList{FromCp(item.name)});
        top->setData(0, kLineRole, item.line);
        if (item.section) top->setFont(0, bold);
        for (const IniOutlineItem& key : item.keys) {
            auto* child = new QTreeWidgetItem(top, QStringList{FromCp(key.name)});
            child->setData(0, kLineRole, key.line);
        }
        top->setExpanded(!collapsed.contains(top->text(0)));
    }
    following_ = wasFollowing;
}

QTreeWidgetItem* IniOutlineView::itemOnLine(int line) const {
    // IniOutlineItemAt maps the line to its outline entry, and the tree is then searched for the
    // item holding that entry's line, top items before their keys.
    const IniOutlineItem* found = IniOutlineItemAt(outline_, line);
    if (!found) return nullptr;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        if (lineOf(top) == found->line) return top;
        for (int k = 0; k < top->childCount(); ++k)
            if (lineOf(top->child(k)) == found->line) return top->child(k);
    }
    return nullptr;
}

void IniOutlineView::followLine(int line) {
    QTreeWidgetItem* item = itemOnLine(line);
    following_ = true;
    if (item) {
        setCurrentItem(item);
        scrollToItem(item);
    } else {
        // With no entry for the line, nothing is current, so no item stays highlighted for the
        // caret.
        setCurrentItem(nullptr);
    }
    following_ = false;
}

}  // namespace qm
