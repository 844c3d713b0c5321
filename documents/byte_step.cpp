#include "documents/byte_step.h"

#include "wording/message_text.h"

#include <QDir>
#include <QFileInfo>

namespace sb {

void WorkingCopyStamp::take(const QString& path)
{
    const QFileInfo info(path);
    m_path = path;
    m_size = info.exists() ? info.size() : -1;
    m_modified = info.exists() ? info.lastModified() : QDateTime();
}

bool WorkingCopyStamp::changed() const
{
    if (m_path.isEmpty())
        return false;
    const QFileInfo info(m_path);
    const qint64 size = info.exists() ? info.size() : -1;
    return size != m_size || (info.exists() ? info.lastModified() : QDateTime()) != m_modified;
}

Result<void> WorkingCopyStamp::check() const
{
    if (changed())
        return fail(QStringLiteral("%1 was changed outside the editor since it was read; press Load to "
                                   "read it again")
                        .arg(QDir::toNativeSeparators(m_path)));
    return {};
}

ByteStep::ByteStep(ByteStepTarget& target, const QString& name, QString detail, ByteChanges before,
                   ByteChanges after, StepRefresh refresh)
    : m_target(target), m_detail(std::move(detail)), m_before(std::move(before)), m_after(std::move(after)),
      m_refresh(std::move(refresh))
{
    // QUndoCommand shows the part before a newline in the history and the part after it in the
    // Undo and Redo actions: the history gets the name with the detail on a line below it (a line
    // separator, which item views break at), the actions the name alone.
    // A detail of several lines keeps them apart the same way, so the actions still get the name.
    QString shown = m_detail;
    shown.replace(u'\n', QChar(QChar::LineSeparator));
    setText(shown.isEmpty() ? name : name + QChar(QChar::LineSeparator) + shown + u'\n' + name);
}

void ByteStep::undo()
{
    apply(m_after, m_before);
}

void ByteStep::redo()
{
    if (m_written) {
        m_written = false;
        return;
    }
    apply(m_before, m_after);
}

void ByteStep::apply(const ByteChanges& expected, const ByteChanges& wanted)
{
    if (auto written = m_target.writeStep(expected, wanted); !written) {
        m_target.stepFailed(notWrittenText({}, written.error()));
        return;
    }
    if (m_refresh)
        m_refresh(wanted);
}

} // namespace sb
