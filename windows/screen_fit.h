#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;
class QScrollArea;
class QWidget;

namespace sb {

// Keeps one top-level window on the screen it is on: its frame inside the screen's available
// geometry (the taskbar left out), at its first showing, at every later one and whenever its
// screen, that screen's size or its scale changes. A window with a form (fitForm) also gets its
// size bounds from the screen: the form's full size, fixed, where it fits, or else as large as
// the screen allows.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // The fit of `window`, made when it has none.
    static ScreenFit* of(QWidget* window);

    // The window's form, in the scroll area that is the window's central widget.
    void setForm(QScrollArea* form);
    void fit();

private:
    explicit ScreenFit(QWidget* window);
    QScreen* currentScreen() const;
    void watch(QScreen* screen);
    void fitLater();
    QSize fullClientSize() const;
    void boundFormWindow(QSize room);

    QWidget* m_window;
    QPointer<QScrollArea> m_form;
    QPointer<QScreen> m_watched;
    QList<QMetaObject::Connection> m_screenConnections;
    QSize m_lastMaximum;
    bool m_placed = false;
    bool m_fitPending = false;
    bool m_watchingHandle = false;
    bool m_wantsFixedFrame = false;
};

// From now on every window and dialog of the program keeps its frame on its screen when it is
// shown. Installed once, by the first window that is made.
void keepWindowsOnScreen();

} // namespace sb
