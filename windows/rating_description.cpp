/*
 * Keeps a rating box's accessible description in step with its text and its tool tip. Each call
 * makes one object, owned by the box, which rebuilds the whole description from both when either
 * changes.
 */
#include "windows/rating_description.h"

#include "windows/rating_words.h"

#include <QEvent>
#include <QLineEdit>

namespace sb::player {

namespace {

class RatingDescription : public QObject
{
public:
    RatingDescription(QLineEdit* box, const QString& caption) : QObject(box), m_box(box), m_caption(caption)
    {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &RatingDescription::describe);
        describe();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A mark sets the tool tip after the text has changed.
        if (watched == m_box && event->type() == QEvent::ToolTipChange)
            describe();
        // The base filter returns false, so the box still handles the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    void describe()
    {
        QString said = ratingDescription(m_caption, m_box->text());
        if (!m_box->toolTip().isEmpty())
            said += QStringLiteral(". ") + m_box->toolTip();
        // This changes neither the text nor the tool tip, so it does not set off describe() again.
        m_box->setAccessibleDescription(said);
    }

    QLineEdit* m_box;
    QString m_caption;
};

} // namespace

void followRatingDescription(QLineEdit* box, const QString& caption)
{
    new RatingDescription(box, caption);
}

} // namespace sb::player
