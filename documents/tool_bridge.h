#pragma once

#include "format/file_kinds.h"
#include "format/result.h"
#include "storage/file_installer.h"

#include "documents/byte_step.h"
#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace sb {

class ToolRun;

namespace tool {
// The compressor tool lies beside the editor under this name.
inline constexpr QLatin1StringView kToolName{"zlib2.dll"};
// An unpack writes the working copy FILE.unzlib; packing that writes the packed file FILE.unzlib.zlib.
inline constexpr QLatin1StringView kWorkingCopySuffix{".unzlib"};
inline constexpr QLatin1StringView kPackedSuffix{".zlib"};
} // namespace tool

// The one wording of an action refused while a save runs, as a reason: "a save is under way;
// open a file when it has finished".
QString saveUnderWay(const QString& action);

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

    // A bridge of its own installer, or of one shared with other bridges.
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
    QString workingCopyPath() const { return workingCopyPathFor(m_dataFile); }
    static QString workingCopyPathFor(const QString& dataFile) { return dataFile + tool::kWorkingCopySuffix; }
    QString packedPath() const { return workingCopyPath() + tool::kPackedSuffix; }
    bool hasDataFile() const { return !m_dataFile.isEmpty(); }

    // Chooses the data file and starts "zlib2.dll TITLE -d" on it; unpackFinished reports the
    // outcome, a failure to start included. Refused during a save, which packs the current file.
    // An unpack asked for while one runs starts when that one has ended.
    Result<void> unpack(const QString& dataFile);
    RunState unpackState() const { return m_unpackState; }
    // The outcome of the last unpack once it has ended: its failure, or nothing.
    Result<void> unpackOutcome() const;
    // Works on the working copy beside `dataFile` as it is, with nothing unpacked.
    void useDataFile(const QString& dataFile);
    // Whether the working copy is one this bridge unpacked from the current data file.
    bool hasUnpacked() const { return m_unpackState == RunState::Succeeded; }
    // Takes the working copy beside `dataFile` as it is for this session's own unpack: the work a
    // session that ended without saving left there, recovered. unpackFinished follows at once.
    void adoptWorkingCopy(const QString& dataFile);

    // What the document checks before SAVE packs and again before the copy-back (a read-only
    // file, a working copy changed outside the editor): an error refuses the save.
    void setSaveCheck(std::function<Result<void>()> check) { m_saveCheck = std::move(check); }
    // Whether another program replaced the data file since this bridge last unpacked or saved it,
    // or, for an adopted working copy, since the edits in it were made.
    bool dataFileChangedOutside() const { return m_dataStamp.changed() || m_changedBeforeAdopted; }

    // SAVE: checks the working copy, starts "zlib2.dll TITLE.unzlib" and, once that has ended,
    // verifies the packed file and puts it in place. A data file changed outside since it was read
    // is refused unless `overwriteChanged`, and then kept as FILE.replaced.bak. Every outcome, a
    // refusal included, comes once through saveFinished.
    void save(bool overwriteChanged = false);
    bool isSaving() const { return m_saving; }
    // `action` ("open a file") waits for the save of this file: refused while it runs.
    Result<void> refuseWhileSaving(const QString& action) const;

signals:
    void unpackFinished(bool ok, const QString& message);
    void saveFinished(bool ok, const QString& message);

private:
    void startRun(ToolRun*& run, const QStringList& arguments, const QString& what, bool minimised,
                  void (ToolBridge::*ended)(const QString&));
    QString toolArgument(const QString& name) const;
    void startUnpack();
    void unpackEnded(const QString& failure);
    Result<void> checkWorkingCopy() const;
    void packEnded(const QString& failure);
    Result<void> checkBeforeWriting() const;
    Result<QString> copyBack();
    void endSave(bool ok, const QString& message);
    // A save's refusal or failure, which left the data file as it was.
    QString notReplaced(const QString& reason) const;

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
    bool m_saving = false;
    bool m_overwriteChanged = false;
    std::function<Result<void>()> m_saveCheck;
    WorkingCopyStamp m_dataStamp; // the data file as last unpacked or saved
    // The data file was written after the adopted working copy was: a change the copy lacks.
    bool m_changedBeforeAdopted = false;
};

} // namespace sb
