#pragma once

#include <QByteArrayView>
#include <QString>

namespace sb {

// The changed fields of a player record span in words, old and new value each:
// "Attack 65 → 70, Long Throw on". Empty when no shown field differs.
QString playerChangeText(QByteArrayView before, QByteArrayView after);

} // namespace sb
