#pragma once

#include <QList>

#include <functional>

class QAbstractButton;
class QWidget;

namespace sb {

class FileDocument;
class SaveRun;
struct Prompts;

// SAVE as both windows have it: a press settles what the boxes hold unapplied (`settle`, false when
// the save is not to happen), then saves the documents `which` gives; the button is disabled while
// the save is under way, and the outcome ("DONE!" or the reason it failed) is shown over the window.
void wireSaveButton(QAbstractButton* button, SaveRun* run, std::function<bool()> settle,
                    std::function<QList<FileDocument*>()> which, QWidget* window, const Prompts& prompts);

} // namespace sb
