#pragma once

#include <QString>

// The names of the user's actions, as the buttons show them: the history's steps and the messages
// of the documents and the windows start with them.
namespace sb::action {

inline const QString kApplyChanges = QStringLiteral("Apply Changes");
inline const QString kApplyAbilities = QStringLiteral("Apply Abilities");
inline const QString kRelink = QStringLiteral("Relink");
inline const QString kChangeName = QStringLiteral("Change name");
inline const QString kNumber = QStringLiteral("Number");
inline const QString kMoveUp = QStringLiteral("Move UP");
inline const QString kMoveDown = QStringLiteral("Down");
inline const QString kRemove = QStringLiteral("Remove");
inline const QString kTransfer = QStringLiteral("Transfer");
inline const QString kCompareBackup = QStringLiteral("Compare with backup");
inline const QString kRestoreBackup = QStringLiteral("Restore backup");

} // namespace sb::action
