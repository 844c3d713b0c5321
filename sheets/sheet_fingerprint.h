#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

// An exported workbook carries a fingerprint of the data file it was made from, so that an import
// can tell a sheet made before the file's last change: its rows would put back what they held then.
namespace sb::sheet {

// The workbook's custom document property that holds the fingerprint.
inline constexpr char kFingerprintProperty[] = "squadbench data file SHA-256";

// The fingerprint of a data file's unpacked bytes: their SHA-256 in hexadecimal.
QString dataFingerprint(QByteArrayView data);

// The fingerprint a workbook carries; none for one without (made by hand, or by another program)
// or one whose properties cannot be read.
std::optional<QString> workbookFingerprint(const QByteArray& workbook);

// A data file as it is now: its fingerprint and the time of its last change.
struct DataFileState
{
    QString fingerprint;
    QDateTime changed;
};

// The warning for a sheet whose fingerprint is not the file's: `what` names the rows' records
// ("players", "teams").
QString staleSheetWarning(const DataFileState& present, const QString& what);

} // namespace sb::sheet
