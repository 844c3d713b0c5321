#pragma once

#include "documents/file_installer.h"
#include "format/file_kinds.h"
#include "format/result.h"

#include <QLatin1StringView>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

namespace sb {

class ToolRun;

namespace tool {
// The compressor tool lies beside the editor under this name.
inline constexpr QLatin1StringView kToolName{"zlib2.dll"};
// An unpack writes the working copy FILE.unzlib; packing that writes the packed file FILE.unzlib.zlib.
inline constexpr QLatin1StringView kWorkingCopySuffix{".unzlib"};
inline constexpr QLatin1StringView kPackedSuffix{".zlib"};
// The copy-back comes no sooner than this after SAVE, and not before the pack has ended.
inline constexpr std::chrono::milliseconds kCopyBackDelay{1000};
} // namespace tool

// One window's link to the compressor tool: the unpack run after a file is chosen, and SAVE's
// pack run with the copy-back of the packed file over the data file. Every run is followed by
// signals; nothing here waits.
class ToolBridge : public QObject
{
    Q_OBJECT

public:
    enum class RunState
    {
        None,
        Running,
        Succeeded,
        Failed
    };

    // A bridge of its own installer; the editor passes one installer to all its bridges so that a
    // data file is backed up once per run of the editor.
    explicit ToolBridge(QString toolPath, QObject* parent = nullptr);
    ToolBridge(QString toolPath, std::shared_ptr<FileInstaller> installer, QObject* parent = nullptr);
    ~ToolBridge() override;

    // The tool beside the running program.
    static QString defaultToolPath();

    // The kind of data file this bridge opens, for the size SAVE requires of its working copy.
    void setFileKind(FileKind kind) { m_kind = kind; }
    FileKind fileKind() const { return m_kind; }

    const QString& toolPath() const { return m_toolPath; }
    const QString& dataFile() const { return m_dataFile; }
    QString fileTitle() const;
    QString workingCopyPath() const { return m_dataFile + tool::kWorkingCopySuffix; }
    QString packedPath() const { return workingCopyPath() + tool::kPackedSuffix; }
    bool hasDataFile() const { return !m_dataFile.isEmpty(); }

    // Chooses the data file and starts "zlib2.dll TITLE -d" on it; unpackFinished reports the
    // outcome, a failure to start included. Refused during a save, which packs the current file.
    // An unpack asked for while one runs starts when that one has ended.
    Result<void> unpack(const QString& dataFile);
    RunState unpackState() const { return m_unpackState; }
    // Whether the working copy is one this bridge unpacked from the current data file.
    bool hasUnpacked() const { return m_unpackState == RunState::Succeeded; }
    // Waits, keeping the event loop running, while an unpack is under way; then its outcome.
    Result<void> waitForUnpack();

    // SAVE: checks the working copy, starts "zlib2.dll TITLE.unzlib" and arms the timer; the
    // copy-back follows at the later of the tick and the end of the run. Every outcome, a
    // refusal included, comes once through saveFinished.
    void save();
    bool isSaving() const { return m_saving; }

    QTimer* saveTimer() { return &m_sat; }

signals:
    void unpackFinished(bool ok, const QString& message);
    void savingChanged(bool saving);
    void saveFinished(bool ok, const QString& message);

private:
    void startRun(ToolRun*& run, const QStringList& arguments, const QString& what, bool minimised,
                  void (ToolBridge::*ended)(const QString&));
    QString toolArgument(const QString& name) const;
    void startUnpack();
    void unpackEnded(const QString& failure);
    Result<void> checkWorkingCopy() const;
    void packEnded(const QString& failure);
    void finishSaveIfReady();
    Result<void> copyBack();
    void endSave(bool ok, const QString& message);
    QString untouched() const;

    QString m_toolPath;
    std::shared_ptr<FileInstaller> m_installer;
    FileKind m_kind = FileKind::Unknown;
    QString m_dataFile;

    ToolRun* m_unpack = nullptr;
    QString m_queuedUnpack; // the file to unpack once the running unpack has ended
    RunState m_unpackState = RunState::None;
    QString m_unpackError;
    qint64 m_unpackedSize = -1;

    ToolRun* m_pack = nullptr;
    QTimer m_sat;
    bool m_saving = false;
    bool m_tickDone = false;
    bool m_packDone = false;
};

} // namespace sb
