#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace sb {

// The changed fields of a player record span in words, old and new value each:
// "Attack 65 → 70, Long Throw on". Empty when no shown field differs.
QString playerChangeText(QByteArrayView before, QByteArrayView after);

// The history's detail of an import: a line per changed row, the first 50 of them, then
// "and 12 more".
QString changedRowsDetail(const QStringList& changed);

} // namespace sb
