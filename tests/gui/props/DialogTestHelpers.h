#pragma once
// Driving modal dialogs from inside their own event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace qm::test {

// Runs f once the next modal window is up (the dialog's exec() loop).
inline void WhenModal(std::function<void(QWidget*)> f) {
    QTimer::singleShot(0, [f] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        f(w);
    });
}

// Clicks a check box on its indicator (its centre may lie beyond its text).
inline void Tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

}  // namespace qm::test
