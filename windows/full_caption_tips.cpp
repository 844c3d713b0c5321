/*
 * Matches controls by object name with their full English captions, translates each caption at run
 * time and sets it as the tool tip of a control that shows something else. Names and shown texts
 * are read once, during the call, so the window must have its controls named and captioned by
 * then.
 */
#include "windows/full_caption_tips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

namespace sb {

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it in English here;
// its context must stay the one given to translate() below, or no translation is found.
constexpr FullCaption kMainWindow[] = {
    {"Command2", QT_TRANSLATE_NOOP("FullCaption", "Load")},
    {"promjena_imena", QT_TRANSLATE_NOOP("FullCaption", "Apply Changes")},
    {"Command1", QT_TRANSLATE_NOOP("FullCaption", "SAVE")},
    {"Label10", QT_TRANSLATE_NOOP("FullCaption", "Weight:")},
    {"Label7", QT_TRANSLATE_NOOP("FullCaption", "Position:")},
    {"Label11", QT_TRANSLATE_NOOP("FullCaption", "Number:")},
    {"removefromteam", QT_TRANSLATE_NOOP("FullCaption", "Remove")},
    {"moveup", QT_TRANSLATE_NOOP("FullCaption", "Move UP")},
    {"movedown", QT_TRANSLATE_NOOP("FullCaption", "Down")},
    {"Command6", QT_TRANSLATE_NOOP("FullCaption", "Special Options")},
};

constexpr FullCaption kTeamWindow[] = {
    {"Command1", QT_TRANSLATE_NOOP("FullCaption", "SAVE")},
};

QString shownCaption(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

} // namespace

const std::span<const FullCaption> kMainWindowFullCaptions = kMainWindow;
const std::span<const FullCaption> kTeamWindowFullCaptions = kTeamWindow;

void tipShortenedCaptions(QWidget* window, std::span<const FullCaption> captions)
{
    for (const FullCaption& entry : captions) {
        auto* control = window->findChild<QWidget*>(QLatin1String(entry.control));
        // A name the window lacks is passed over, and a tool tip set earlier is kept.
        if (!control || !control->toolTip().isEmpty())
            continue;
        const QString full = QCoreApplication::translate("FullCaption", entry.caption);
        if (shownCaption(control) != full)
            control->setToolTip(full);
    }
}

} // namespace sb
