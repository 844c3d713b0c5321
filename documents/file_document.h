#pragma once

#include "documents/byte_step.h"
#include "format/file_kinds.h"
#include "format/result.h"
#include "storage/data_file_lock.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QUndoStack;

namespace sb {

class FileInstaller;
class ToolBridge;

// What the player document and the team document share: a data file with its working copy, the
// tool runs for it, the history of every write into the working copy (one undo stack, whose
// clean state is the saved state), and the one write path that checks before it writes.
class FileDocument : public QObject, public ByteStepTarget
{
    Q_OBJECT

public:
    // `installer` puts packed files in place (the editor gives all its documents one, and a test
    // watches its steps through it). Without one the document has its own.
    FileDocument(const QString& toolPath, FileKind kind, std::shared_ptr<FileInstaller> installer,
                 QObject* parent);
    ~FileDocument() override;

    ToolBridge& bridge() { return *m_bridge; }
    const ToolBridge& bridge() const { return *m_bridge; }
    QUndoStack* undoStack() const { return m_undo; }
    QString dataFile() const;
    QString workingCopyPath() const;
    QString fileTitle() const;
    bool hasDataFile() const;
    bool isUnpacking() const;
    // `action` ("close the window") waits for this file's save: refused while it runs.
    Result<void> refuseWhileSaving(const QString& action) const;

    // The data files open in this program's documents and their working copies, which nothing
    // else this program writes may overwrite (an exported sheet).
    static QStringList openFiles();

    // Works on the working copy beside `dataFile` as it is, unpacking nothing.
    void useWorkingCopy(const QString& dataFile);

    // Takes the lock beside `dataFile` (FILE.lock), held while the file is open here. When another
    // running program holds it, says which and takes nothing.
    std::optional<LockHolder> takeLock(const QString& dataFile);
    // Whether this document holds the lock of `dataFile` already (it is open here).
    bool holdsLockOf(const QString& dataFile) const;
    // Opens the working copy beside `dataFile` as it is, unpacking nothing, for reading only:
    // another program has the file open. Every write and SAVE is refused.
    void openReadOnly(const QString& dataFile, const LockHolder& holder);
    // Takes over a lock whose file cannot be read, as the user asked.
    Result<void> takeLockOver(const QString& dataFile);
    // Opens the working copy a session that ended without saving left beside `dataFile`, as it is
    // and marked unsaved: SAVE puts it in place of the data file.
    void recover(const QString& dataFile);
    bool isReadOnly() const { return m_readOnlyBecause.has_value(); }

    // The user chose to drop the unsaved changes: the working copy goes when the file is left.
    void markChangesDiscarded() { m_changesDiscarded = true; }
    // Removes the working copy this run unpacked (or recovered), so that a working copy found
    // later is always one an editor left when it stopped. Called when the program ends and when
    // another file is opened; kept while an unpack or a save uses it, when the file is open
    // read-only, when another program changed it since, and when it holds unsaved changes the
    // user did not discard.
    void leaveWorkingCopy(bool closing);

    // Lets the data file go, as when another game folder is opened: the working copy is left as
    // leaveWorkingCopy says, the lock released, and the history dropped. No file is open after it.
    virtual void release();

    // Whether Load can keep the history: the working copy holds what its last step left there (no
    // other program changed it since, and no undo or redo failed). Otherwise Load drops the steps.
    bool historyHoldsAtLoad() const;

    // Unsaved: written since the unpack or the last successful SAVE (and not undone back to it).
    bool isModified() const;
    void markSaved();

    Result<void> writeStep(const ByteChanges& expected, const ByteChanges& wanted) override;
    void stepFailed(const QString& message) override;

signals:
    void unpackFinished(bool ok, const QString& message);
    void modifiedChanged(bool modified);
    // An undo or redo that could not be written (no caller to hand the error to).
    void failed(const QString& message);

protected:
    // What a document shows of the file it had, gone when another is opened without an unpack.
    virtual void dropShown() {}
    // File, Open: the history goes and the unpack is started. An error: the tool could not start.
    Result<void> startUnpack(const QString& dataFile);
    // Why Load cannot start now: the unpack is still running or has failed. A refused Load
    // changes nothing.
    Result<void> unpackReady(const QString& action) const;
    // Load goes ahead: the history stays when it still holds (historyHoldsAtLoad), else it goes and
    // its unsaved writes stay unsaved; the working copy must be of a size a data file of this kind
    // can have.
    Result<void> beginLoad(const QString& action);
    // After reading the working copy whole: changes from now on are someone else's.
    void stampWorkingCopy();
    // Writes `after` over the bytes now at its ranges, as one step of the history; the old bytes
    // are read first so that undo puts them back. The written bytes are then shown through
    // `refresh`, as after an undo or redo. No change writes nothing and makes no step.
    Result<void> writeChanges(const QString& name, const QString& detail, const ByteChanges& after,
                              StepRefresh refresh);
    // Writes an edit's changes and records it as a step of the history: `before` holds the bytes
    // the edit started from at the ranges of `after`, which the working copy must still hold.
    // `refresh` shows the step's bytes again after each undo or redo.
    Result<void> writeEdit(const QString& name, const QString& detail, const ByteChanges& before,
                           const ByteChanges& after, StepRefresh refresh);

private:
    QString readOnlyReason() const;
    // Before `dataFile` is opened: the working copy of another file open now is left.
    void leaveFor(const QString& dataFile);
    // The history goes; the working copy counts as unsaved afterwards only when `unsaved`.
    void dropHistory(bool unsaved);

    ToolBridge* m_bridge;
    QUndoStack* m_undo;
    WorkingCopyStamp m_stamp;
    std::unique_ptr<DataFileLock> m_lock;
    std::optional<LockHolder> m_readOnlyBecause;
    // Writes whose steps were dropped with the history (at Load), or that a failed undo or redo
    // left in place, but not saved yet.
    bool m_unsavedBeyondHistory = false;
    bool m_changesDiscarded = false;
    // A step could not be undone or redone: the history no longer matches the file until Load.
    bool m_outOfStep = false;
    // The undo, redo or jump under way has told its failure already.
    bool m_failureTold = false;
};

} // namespace sb
