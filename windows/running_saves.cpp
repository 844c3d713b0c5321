#include "windows/running_saves.h"

#include "documents/file_document.h"
#include "documents/save_run.h"
#include "documents/tool_bridge.h"

#include <algorithm>
#include <utility>

namespace sb {

RunningSaves::RunningSaves(const SaveRun* run, const QList<FileDocument*>& documents, QObject* parent)
    : QObject(parent), m_run(run), m_documents(documents)
{
    connect(m_run, &SaveRun::finished, this, &RunningSaves::closeIfEnded);
    for (FileDocument* document : m_documents)
        connect(&document->bridge(), &ToolBridge::saveFinished, this, &RunningSaves::closeIfEnded);
}

bool RunningSaves::any() const
{
    return m_run->isRunning() || std::any_of(m_documents.cbegin(), m_documents.cend(),
                                             [](FileDocument* d) { return d->bridge().isSaving(); });
}

Result<void> RunningSaves::refuseWhileSaving(const QString& action) const
{
    // SAVE's run is under way between its files' saves too.
    if (m_run->isRunning())
        return fail(saveUnderWay(action));
    for (const FileDocument* document : m_documents)
        if (auto refused = document->refuseWhileSaving(action); !refused)
            return refused;
    return {};
}

void RunningSaves::closeWhenEnded(std::function<void()> close)
{
    m_close = std::move(close);
}

void RunningSaves::closeIfEnded()
{
    // SAVE's run ends after its last file's save, so a close waits for the run as well.
    if (!m_close || any())
        return;
    const auto close = std::exchange(m_close, {});
    close();
}

} // namespace sb
