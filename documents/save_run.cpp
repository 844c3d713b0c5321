/*
 * Saves a queue of documents one at a time, driven by signals. startNext connects to the front
 * document's bridge and starts its save; the reply removes that document and starts the next, or
 * ends the run. A non-empty queue is what marks a run as under way.
 */
#include "documents/save_run.h"

#include "documents/file_document.h"
#include "documents/tool_bridge.h"
#include "storage/file_installer.h"
#include "wording/message_text.h"

#include <QDir>

namespace sb {

SaveRun::SaveRun(QObject* parent) : QObject(parent) {}

void SaveRun::start(const QList<FileDocument*>& documents)
{
    if (isRunning()) {
        emit finished(false, failedText({}, QStringLiteral("a save is already under way")));
        return;
    }
    for (FileDocument* document : documents)
        m_queue.append(document);
    m_total = m_queue.size();
    m_saved.clear();
    // An empty list ends here with no signal sent.
    if (m_queue.isEmpty())
        return;
    emit runningChanged(true);
    startNext();
}

void SaveRun::startNext()
{
    FileDocument* document = m_queue.constFirst();
    // The queue holds QPointers, which turn null when a document is destroyed while it waits.
    if (!document) {
        end(false, failedText({}, QStringLiteral("the file to save was closed before it could be saved")));
        return;
    }
    ToolBridge& bridge = document->bridge();
    // Connected before save() is called, so a reply sent during that call is not missed.
    m_waiting =
        connect(&bridge, &ToolBridge::saveFinished, this, [this, document](bool ok, const QString& message) {
            disconnect(m_waiting);
            if (!ok) {
                end(false, message);
                return;
            }
            m_saved << document->fileTitle();
            m_queue.removeFirst();
            if (m_queue.isEmpty())
                end(true, message);
            else
                startNext();
        });
    bool overwrite = false;
    if (bridge.dataFileChangedOutside()) {
        const QString file = QDir::toNativeSeparators(document->dataFile());
        const QString text =
            QStringLiteral(
                "%1 was replaced by another program since the editor read it: its size or time is "
                "not what it was.\n\nOverwrite it with the editor's version (the version there now "
                "is kept as %2), or cancel?")
                .arg(file, QDir::toNativeSeparators(FileInstaller::replacedPathFor(document->dataFile())));
        if (!m_replaceQuestion || !m_replaceQuestion(text)) {
            // No save was started, so the connection would otherwise stay and react to a later
            // save of this document.
            disconnect(m_waiting);
            end(false, notOverwrittenText(document->dataFile()));
            return;
        }
        overwrite = true;
    }
    // Every outcome, a refusal to start included, comes through saveFinished.
    bridge.save(overwrite);
}

void SaveRun::end(bool ok, const QString& message)
{
    QString text = message;
    // Of several files, say which ones were saved before the one that failed.
    if (!ok && m_total > 1)
        text = severalSavesText(message, m_saved);
    // Cleared before the signals, so a slot that calls start() again finds no run under way.
    m_queue.clear();
    emit runningChanged(false);
    emit finished(ok, ok ? message : text);
}

} // namespace sb
