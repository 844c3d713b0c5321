#pragma once

#include "format/result.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace sb {

struct Prompts;

// Boxes holding typed text that is not applied yet: the button that would apply it, and how.
struct PendingEdit
{
    QString button;
    std::function<Result<void>()> apply;
};

// Before an action drops typed, unapplied text or a changed tick or choice: asks Apply, Discard or
// Cancel, naming whose boxes they are and the buttons. True when the action may go on: nothing
// pending, Discard (the boxes then show what the file holds again, through `discard`), or every
// Apply written. An Apply that is refused is shown with `showError` and stops the action.
bool settlePendingEdits(QWidget* window, const Prompts& prompts, const QString& whose,
                        const QList<PendingEdit>& pending, const QString& before,
                        const std::function<void(const QString&)>& showError,
                        const std::function<void()>& discard);

} // namespace sb
