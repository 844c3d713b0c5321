#include "windows/shown_text_marks.h"

#include "windows/number_box_mark.h"

#include <QLineEdit>

namespace sb {

namespace {

const char* const kOwnTooltip = "sbOwnTooltip";
const char* const kMarkedNow = "sbShownTextMarked";

} // namespace

void ShownTextMarks::watch(QLineEdit* box)
{
    m_shown.insert(box, box->text());
    connect(box, &QLineEdit::textChanged, this, [this, box] { mark(box); });
}

void ShownTextMarks::remember()
{
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it) {
        it.value() = it.key()->text();
        mark(it.key());
    }
}

void ShownTextMarks::remember(QLineEdit* box)
{
    if (const auto it = m_shown.find(box); it != m_shown.end()) {
        it.value() = box->text();
        mark(box);
    }
}

bool ShownTextMarks::differs(const QLineEdit* box) const
{
    const auto it = m_shown.constFind(const_cast<QLineEdit*>(box));
    return it != m_shown.cend() && it.value() != box->text();
}

bool ShownTextMarks::anyDiffers() const
{
    for (auto it = m_shown.cbegin(); it != m_shown.cend(); ++it)
        if (it.value() != it.key()->text())
            return true;
    return false;
}

void ShownTextMarks::mark(QLineEdit* box)
{
    const bool changed = differs(box);
    QFont font = box->font();
    if (font.italic() != changed) {
        font.setItalic(changed);
        box->setFont(font);
    }
    // A box marked for a typo keeps that mark's tooltip, which says what is wrong.
    if (isBoxMarked(box))
        return;
    // The tooltip a box has while it shows what was shown is its own, to be given back.
    if (!box->property(kMarkedNow).toBool())
        box->setProperty(kOwnTooltip, box->toolTip());
    box->setProperty(kMarkedNow, changed);
    const QString own = box->property(kOwnTooltip).toString();
    const QString shownValue = QStringLiteral("Shown: \"%1\" (not applied yet)").arg(m_shown.value(box));
    box->setToolTip(!changed ? own : own.isEmpty() ? shownValue : own + u'\n' + shownValue);
}

} // namespace sb
