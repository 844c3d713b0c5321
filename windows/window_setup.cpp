#include "windows/window_setup.h"

#include "windows/prompts.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

namespace sb {

void fixClientSize(QMainWindow* window, QSize client)
{
    window->centralWidget()->setFixedSize(client);
    window->setFixedSize(window->sizeHint());
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                            QGuiApplication::primaryScreen()->availableGeometry()));
}

} // namespace sb
