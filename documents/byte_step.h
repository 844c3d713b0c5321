#pragma once

#include "format/byte_change.h"
#include "format/result.h"

#include <QDateTime>
#include <QString>
#include <QUndoCommand>

#include <functional>

namespace sb {

// A working copy as this editor last saw it: its size and modification time after its own last
// read or write. Another program that changed the file in between shows in either.
class WorkingCopyStamp
{
public:
    void take(const QString& path);
    void forget() { m_path.clear(); }
    bool isTaken() const { return !m_path.isEmpty(); }
    // Whether the file's size or modification time differs from the stamp's.
    bool changed() const;
    // An error saying the file was changed outside the editor, or nothing.
    Result<void> check() const;

private:
    QString m_path;
    qint64 m_size = -1;
    QDateTime m_modified;
};

// What a document does for a step of its history: checks that the working copy holds `expected`
// (the bytes the step left, or found), then writes `wanted`, all in one write. On failure
// nothing is written and the document says why.
class ByteStepTarget
{
public:
    virtual ~ByteStepTarget() = default;
    virtual Result<void> writeStep(const ByteChanges& expected, const ByteChanges& wanted) = 0;
    virtual void stepFailed(const QString& message) = 0;
};

// What a document shows again after a step was undone or redone: the ranges just written.
using StepRefresh = std::function<void(const ByteChanges& written)>;

// One write into a working copy as a step of the history: for each changed range its offset,
// the old bytes and the new bytes. Undo writes the old bytes back, redo the new ones. The edit
// itself is written by the document before the step is pushed, so the push writes nothing.
class ByteStep : public QUndoCommand
{
public:
    // `refresh` runs after each undo or redo that was written.
    ByteStep(ByteStepTarget& target, const QString& name, QString detail, ByteChanges before,
             ByteChanges after, StepRefresh refresh);

    const QString& detail() const { return m_detail; }
    const ByteChanges& before() const { return m_before; }
    const ByteChanges& after() const { return m_after; }

    void undo() override;
    void redo() override;

private:
    void apply(const ByteChanges& expected, const ByteChanges& wanted);

    ByteStepTarget& m_target;
    QString m_detail;
    ByteChanges m_before;
    ByteChanges m_after;
    StepRefresh m_refresh;
    bool m_written = true;
};

} // namespace sb
