#include "windows/screen_fit.h"

#include "windows/screen_room.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace sb {

namespace {

// The least a form window may be made by hand: its menu and a part of the form stay usable.
constexpr QSize kSmallestClient(320, 240);

QMargins frameMarginsOf(const QWidget* window)
{
    // Known once the native window exists (on Windows at its creation, before it is shown).
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

// Shows every top-level window, dialogs included, through its ScreenFit; popups (menus, lists of
// combo boxes, tool tips) are placed by Qt itself.
class ShownWindows : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog))
                ScreenFit::of(widget)->fit();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

ScreenFit::ScreenFit(QWidget* window)
    : QObject(window), m_window(window),
      m_wantsFixedFrame(window->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint))
{
}

ScreenFit* ScreenFit::of(QWidget* window)
{
    if (auto* fit = window->findChild<ScreenFit*>(QString(), Qt::FindDirectChildrenOnly))
        return fit;
    return new ScreenFit(window);
}

void ScreenFit::setForm(QScrollArea* form)
{
    m_form = form;
    m_wantsFixedFrame = m_window->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

QScreen* ScreenFit::currentScreen() const
{
    if (const QWindow* handle = m_window->windowHandle(); handle && handle->screen())
        return handle->screen();
    // Not made yet: a window opens on the screen of the window it belongs to.
    if (QWidget* parent = m_window->parentWidget())
        return parent->window()->screen();
    return m_window->screen();
}

void ScreenFit::watch(QScreen* screen)
{
    if (QWindow* handle = m_window->windowHandle(); handle && !m_watchingHandle) {
        connect(handle, &QWindow::screenChanged, this, &ScreenFit::fitLater);
        m_watchingHandle = true;
    }
    if (m_watched == screen)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_screenConnections))
        disconnect(connection);
    m_screenConnections = {
        connect(screen, &QScreen::geometryChanged, this, &ScreenFit::fitLater),
        connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::fitLater),
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenFit::fitLater),
    };
    m_watched = screen;
}

void ScreenFit::fitLater()
{
    // After the platform's own handling of the change (Windows resizes a window for a new scale),
    // and once for a burst of changes.
    if (m_fitPending)
        return;
    m_fitPending = true;
    QMetaObject::invokeMethod(this, &ScreenFit::fit, Qt::QueuedConnection);
}

void ScreenFit::fit()
{
    m_fitPending = false;
    QScreen* screen = currentScreen();
    if (!screen)
        return;
    watch(screen);
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameMarginsOf(m_window);
    const QSize room = available.size().shrunkBy(frame);
    if (m_form)
        boundFormWindow(room);
    else if (m_window->size().boundedTo(room) != m_window->size())
        m_window->resize(m_window->size().boundedTo(room));

    const QSize frameSize = m_window->size().grownBy(frame);
    const QPoint frameCorner =
        m_form && !m_placed
            ? frameCornerCentred(frameSize, available)
            : frameCornerInside(
                  QRect(m_window->geometry().topLeft() - QPoint(frame.left(), frame.top()), frameSize),
                  available);
    const QRect client(frameCorner + QPoint(frame.left(), frame.top()), m_window->size());
    if (client != m_window->geometry())
        m_window->setGeometry(client);
    if (m_window->isVisible())
        m_placed = true;
}

QSize ScreenFit::fullClientSize() const
{
    QSize full = m_form->widget()->size();
    if (const auto* main = qobject_cast<const QMainWindow*>(m_window)) {
        if (const QWidget* menu = main->menuWidget(); menu && !menu->isHidden()) {
            const int height = menu->heightForWidth(full.width());
            full.rheight() += height >= 0 ? height : menu->sizeHint().height();
        }
    }
    return full;
}

void ScreenFit::boundFormWindow(QSize room)
{
    const QSize full = fullClientSize();
    const QSize client = clientSizeInRoom(full, room, m_form->verticalScrollBar()->sizeHint().width());
    const bool fits = client == full;
    // The frame is chosen while the native window is not made: a resizable one only where the
    // form does not fit (a later change of screen keeps the frame and changes the bounds).
    if (m_wantsFixedFrame && !m_window->testAttribute(Qt::WA_WState_Created))
        m_window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, fits);
    const QSize wasLargest = m_lastMaximum;
    const QSize was = m_window->size();
    if (fits) {
        m_window->setFixedSize(full);
    } else {
        m_window->setMinimumSize(kSmallestClient.boundedTo(client));
        m_window->setMaximumSize(client);
    }
    m_lastMaximum = client;
    // Opened as large as the screen allows; on another screen a window that was as large as it
    // could be stays so, and one made smaller by hand keeps its size where it still fits.
    if (!m_placed || was == wasLargest || was.boundedTo(client) != was)
        m_window->resize(client);
}

void keepWindowsOnScreen()
{
    static const QString name = QStringLiteral("sbShownWindows");
    if (!qApp || qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new ShownWindows(qApp);
    filter->setObjectName(name);
    qApp->installEventFilter(filter);
}

} // namespace sb
