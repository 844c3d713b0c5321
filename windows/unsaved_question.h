#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace sb {

class FileDocument;
class SaveRun;
struct Prompts;

// Before an action drops the working copies of `documents`: when any is unsaved, asks Save,
// Discard or Cancel, naming the unsaved files.
enum class Settled
{
    Now,       // nothing unsaved: the action goes on at once
    Discarded, // Discard: the action goes on at once, and the working copies go when it leaves them
    AfterSave, // Save: `afterSave` runs after "DONE!", never when the save failed
    Cancelled  // the action does not happen
};
Settled settleUnsaved(QWidget* window, const Prompts& prompts, SaveRun* run,
                      const QList<FileDocument*>& documents, const QString& before,
                      std::function<void()> afterSave);

} // namespace sb
