#include "windows/number_box_mark.h"

#include "documents/refused_message.h"
#include "format/numbers.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPen>

namespace sb {

namespace {

const QString kMarkName = QStringLiteral("numberBoxMark");
// Set on boxes whose mark follows their text; on any other box a change of text ends the mark.
constexpr char kFollowed[] = "sbMarkFollowsText";

// Drawn over the box and transparent to the mouse, so typing and clicking work as before.
class BoxMark : public QWidget
{
public:
    explicit BoxMark(QLineEdit* box) : QWidget(box), m_toolTipBefore(box->toolTip())
    {
        setObjectName(kMarkName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(box->rect());
        box->installEventFilter(this);
        if (!box->property(kFollowed).toBool())
            connect(box, &QLineEdit::textChanged, this, [box] { setBoxMarked(box, QString()); });
    }

    // The box's own tooltip, given back when the mark goes.
    const QString& toolTipBefore() const { return m_toolTipBefore; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(QColor(220, 0, 0));
        pen.setWidth(2);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(watched, event);
    }

private:
    QString m_toolTipBefore;
};

BoxMark* markOf(const QLineEdit* box)
{
    return box->findChild<BoxMark*>(kMarkName, Qt::FindDirectChildrenOnly);
}

QString typoReason()
{
    return QStringLiteral("accepts only a number: ") + sb::typedNumberRule();
}

bool accepted(const QString& text, EmptyBox empty)
{
    return (empty == EmptyBox::Allowed && text.trimmed().isEmpty()) || sb::typedNumber(text).ok();
}

} // namespace

void setBoxMarked(QLineEdit* box, const QString& reason)
{
    BoxMark* mark = markOf(box);
    if (reason.isEmpty()) {
        if (mark) {
            // Later, as this may run in a slot of the mark itself; unnamed, it is no mark any more.
            mark->setObjectName(QString());
            mark->hide();
            mark->deleteLater();
            box->setToolTip(mark->toolTipBefore());
        }
        return;
    }
    if (!mark)
        mark = new BoxMark(box);
    mark->show();
    mark->raise();
    box->setToolTip(reason);
}

bool isBoxMarked(const QLineEdit* box)
{
    return markOf(box) != nullptr;
}

void followTypedNumber(QLineEdit* box, EmptyBox empty)
{
    // A player's values set by code are numbers; an emptied box is marked only when the user
    // emptied it, so the boxes do not light up before any player is shown.
    box->setProperty(kFollowed, true);
    const auto follow = [box, empty](const QString& text, bool typed) {
        if (accepted(text, empty))
            setBoxMarked(box, QString());
        else if (typed || !text.trimmed().isEmpty())
            setBoxMarked(box, QStringLiteral("This box ") + typoReason() + u'.');
    };
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [follow](const QString& text) { follow(text, false); });
    QObject::connect(box, &QLineEdit::textEdited, box, [follow](const QString& text) { follow(text, true); });
}

Result<double, FieldError> readNumberBox(QLineEdit* box, std::string_view field)
{
    const auto typed = sb::typedNumber(box->text());
    if (!typed) {
        setBoxMarked(box, QStringLiteral("This box ") + typoReason() + u'.');
        return FieldError{field, typoReason()};
    }
    return *typed;
}

QString refuseBox(const QString& action, const FieldError& refused, const QString& caption, QLineEdit* box)
{
    const QString message = sb::player::refusedMessage(
        action, refused, caption, box ? std::optional<QString>(box->text()) : std::nullopt);
    if (box)
        setBoxMarked(box, message);
    return message;
}

} // namespace sb
