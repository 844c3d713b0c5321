#include "windows/window_setup.h"

#include "windows/prompts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

namespace sb {

namespace {

class ClearOnClick : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                box->clear();
        return false;
    }
};

} // namespace

void fixClientSize(QMainWindow* window, QSize client)
{
    window->centralWidget()->setFixedSize(client);
    window->setFixedSize(window->sizeHint());
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                            QGuiApplication::primaryScreen()->availableGeometry()));
}

void clearOnClick(QLineEdit* box)
{
    box->installEventFilter(new ClearOnClick(box));
}

} // namespace sb
