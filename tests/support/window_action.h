#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace sbtest {

// A menu action of a window by its objectName; a missing one fails the test that asked for it.
inline QAction* action(QWidget* window, const char* name)
{
    auto* found = window->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace sbtest
