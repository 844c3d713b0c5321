#include "windows/shown_value_marks.h"

#include "windows/number_box_mark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace sb {

namespace {

const char* const kOwnTooltip = "sbOwnTooltip";
const char* const kMarkedNow = "sbShownValueMarked";

QString quoted(const QString& text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

} // namespace

void ShownValueMarks::watch(QLineEdit* box)
{
    add(box, [box] { return quoted(box->text()); });
    connect(box, &QLineEdit::textChanged, this, [this, box] { mark(box); });
}

void ShownValueMarks::watch(QCheckBox* box)
{
    add(box, [box] { return box->isChecked() ? tr("ticked") : tr("not ticked"); });
    connect(box, &QCheckBox::toggled, this, [this, box] { mark(box); });
}

void ShownValueMarks::watch(QComboBox* box)
{
    // No entry is a value of its own, apart from an entry with an empty text.
    add(box, [box] { return box->currentIndex() < 0 ? tr("none") : quoted(box->currentText()); });
    connect(box, &QComboBox::currentIndexChanged, this, [this, box] { mark(box); });
}

void ShownValueMarks::add(QWidget* box, std::function<QString()> value)
{
    // Worked out before `value` is moved into the entry, as a moved-from function can't be relied
    // on.
    QString now = value();
    m_watched.insert(box, {std::move(value), std::move(now)});
}

void ShownValueMarks::remember()
{
    for (auto it = m_watched.begin(); it != m_watched.end(); ++it) {
        it.value().shown = it.value().value();
        // Called directly, since taking a new shown value changes nothing in the box and so sends
        // no signal.
        mark(it.key());
    }
}

void ShownValueMarks::remember(QWidget* box)
{
    if (const auto it = m_watched.find(box); it != m_watched.end()) {
        it.value().shown = it.value().value();
        mark(box);
    }
}

bool ShownValueMarks::differs(const QWidget* box) const
{
    // A box that was never watched counts as not differing. The cast only matches the key type of
    // the hash.
    const auto it = m_watched.constFind(const_cast<QWidget*>(box));
    return it != m_watched.cend() && it.value().shown != it.value().value();
}

bool ShownValueMarks::anyDiffers() const
{
    for (auto it = m_watched.cbegin(); it != m_watched.cend(); ++it)
        if (it.value().shown != it.value().value())
            return true;
    return false;
}

void ShownValueMarks::mark(QWidget* box)
{
    const bool changed = differs(box);
    QFont font = box->font();
    if (font.italic() != changed) {
        font.setItalic(changed);
        box->setFont(font);
    }
    // A box marked for a typo keeps that mark's tooltip, which says what is wrong.
    if (auto* line = qobject_cast<QLineEdit*>(box); line && isBoxMarked(line))
        return;
    // The tooltip a box has while it shows what was shown is its own, to be given back.
    if (!box->property(kMarkedNow).toBool())
        box->setProperty(kOwnTooltip, box->toolTip());
    box->setProperty(kMarkedNow, changed);
    const QString own = box->property(kOwnTooltip).toString();
    const QString shownValue = tr("Shown: %1 (not applied yet)").arg(m_watched.value(box).shown);
    box->setToolTip(!changed ? own : own.isEmpty() ? shownValue : own + u'\n' + shownValue);
}

} // namespace sb
