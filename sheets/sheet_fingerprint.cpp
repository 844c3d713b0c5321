#include "sheets/sheet_fingerprint.h"

#include <QCryptographicHash>

namespace sb::sheet {

QString dataFingerprint(QByteArrayView data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QString staleSheetWarning(const DataFileState& present, const QString& what)
{
    // The sheets and the command line speak the same on every system: a fixed form of the time.
    return QStringLiteral("this sheet was exported before the file's last change (%1): rows it lists as "
                          "they were then put those %2 back")
        .arg(present.changed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), what);
}

} // namespace sb::sheet
