#pragma once

#include "format/result.h"

#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <functional>

namespace sb {

// Verifies a packed file and puts it in place of its data file, keeping what it replaces: one
// installer per run of the editor, shared by its documents, so each data file is backed up once.
class FileInstaller
{
public:
    // Whether `packed` (a plain zlib stream) unpacks to exactly `expected`; the error names packedPath.
    static Result<void> verifyPacked(QByteArrayView packed, QByteArrayView expected,
                                     const QString& packedPath);
    // Puts `bytes` in place of `dataFile` atomically (QSaveFile: temporary file, flush, rename), keeping the
    // replaced file's owner, group and permissions where the system allows. Before the first replace of a
    // data file by this installer, the data file's current content becomes FILE.bak (atomically, replacing an
    // older backup); later replaces keep that backup. On failure the data file is byte-identical and the
    // message names the file and says why in the system's words (errno text such as "No space left on
    // device").
    Result<void> install(const QString& dataFile, QByteArrayView bytes);

    // The points of an install that has gone well so far, for a watcher that checks what a stop
    // at each of them leaves behind.
    enum class Step
    {
        BackupWritten,
        Replaced
    };
    void setStepObserver(std::function<void(Step)> observer) { m_observer = std::move(observer); }

private:
    void passed(Step step) const;

    QSet<QString> m_backedUp; // data files backed up by this installer
    std::function<void(Step)> m_observer;
};

} // namespace sb
