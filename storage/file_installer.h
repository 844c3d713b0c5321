#pragma once

#include "format/file_kinds.h"
#include "format/result.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>

namespace sb {

// Verifies a packed file and puts it in place of its data file, keeping the game's original.
class FileInstaller
{
public:
    // Whether `packed` (a plain zlib stream) unpacks to exactly `expected`; the error names packedPath.
    static Result<void> verifyPacked(QByteArrayView packed, QByteArrayView expected,
                                     const QString& packedPath);

    // How the file being replaced is kept besides the backup of the original.
    enum class KeepReplaced
    {
        No,
        AsReplacedBak, // FILE.replaced.bak: another program's version the user chose to overwrite
    };

    // Puts `bytes` in place of `dataFile` atomically (a new temporary file, flushed, renamed over it,
    // the folder flushed), keeping the replaced file's owner, group and permissions where the system
    // allows. A data file that is a link is written through; any other name (the backup, the
    // temporary file) is written as a new file, never through a link found there.
    //
    // FILE.bak keeps the game's original: it is written from the data file before squadbench first
    // replaces it, and never replaced while it is a sound packed file of `kind` (it unpacks to a size
    // of that kind). A backup that is empty, cut, does not unpack or is a link is replaced, and the
    // answer is a note saying so (else empty). On failure the data file is byte-identical and the
    // reason, a clause, names the file and says why in the system's words ("No space left on device").
    Result<QString> install(const QString& dataFile, FileKind kind, QByteArrayView bytes,
                            KeepReplaced keep = KeepReplaced::No);

    static QString backupPathFor(const QString& dataFile) { return dataFile + QStringLiteral(".bak"); }
    static QString replacedPathFor(const QString& dataFile)
    {
        return dataFile + QStringLiteral(".replaced.bak");
    }

    // The points of an install that has gone well so far, for a watcher that checks what a stop
    // at each of them leaves behind.
    enum class Step
    {
        BackupWritten,
        NewVersionWritten, // the temporary file is whole, not yet renamed over the data file
        Replaced
    };
    void setStepObserver(std::function<void(Step)> observer) { m_observer = std::move(observer); }

private:
    void passed(Step step) const;
    // Whether `backup` is, by size and time, still the one this installer wrote or found sound.
    bool knownSound(const QString& backup) const;
    void rememberSound(const QString& backup);

    std::function<void(Step)> m_observer;
    // The backups checked or written here: a later save does not unpack them again.
    QHash<QString, std::pair<qint64, QDateTime>> m_soundBackups;
};

} // namespace sb
