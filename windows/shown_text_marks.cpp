#include "windows/shown_text_marks.h"

#include <QLineEdit>

namespace sb {

namespace {

const char* const kOwnTooltip = "sbOwnTooltip";

} // namespace

void ShownTextMarks::watch(QLineEdit* box)
{
    m_shown.insert(box, box->text());
    box->setProperty(kOwnTooltip, box->toolTip());
    connect(box, &QLineEdit::textChanged, this, [this, box] { mark(box); });
}

void ShownTextMarks::remember()
{
    for (auto it = m_shown.begin(); it != m_shown.end(); ++it) {
        it.value() = it.key()->text();
        mark(it.key());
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
    const QString own = box->property(kOwnTooltip).toString();
    const QString shown = m_shown.value(box);
    box->setToolTip(changed ? QStringLiteral("Shown: \"%1\" (not applied yet)").arg(shown) : own);
}

} // namespace sb
