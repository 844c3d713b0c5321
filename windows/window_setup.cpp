#include "windows/window_setup.h"

#include "windows/screen_fit.h"

#include <QMainWindow>
#include <QScrollArea>

namespace sb {

void fitForm(QMainWindow* window, QSize formSize)
{
    keepWindowsOnScreen();
    QWidget* form = window->takeCentralWidget();
    form->setFixedSize(formSize);
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("formArea"));
    // No frame and the window's own background: where the form fits, the window looks as if the
    // form were its central widget.
    area->setFrameShape(QFrame::NoFrame);
    // The form's controls keep the focus and its order; Tab to a control scrolls it into view.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(form);
    window->setCentralWidget(area);
    ScreenFit* fit = ScreenFit::of(window);
    fit->setForm(area);
    fit->fit();
}

} // namespace sb
