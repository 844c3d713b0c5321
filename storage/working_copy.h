#pragma once

#include "format/byte_change.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sb {

// The unpacked form of a data file, beside it. Opened for each operation and closed at its end;
// never created, never extended. Every failure names the path and the reason.
class WorkingCopy
{
public:
    explicit WorkingCopy(QString path) : m_path(std::move(path)) {}
    static WorkingCopy of(const QString& dataFile)
    {
        return WorkingCopy(dataFile + QStringLiteral(".unzlib"));
    }

    const QString& path() const { return m_path; }

    Result<QByteArray> readAll() const;
    // The whole range or an error; a range past the end is an error, not zeros.
    Result<QByteArray> read(qint64 offset, qint64 length) const;
    // Overwrites bytes in place; a range past the end is an error and nothing is written.
    Result<void> write(qint64 offset, QByteArrayView bytes) const;
    // Every change in one open of the file, each range checked before the first byte is written.
    Result<void> write(const ByteChanges& changes) const;
    // The bytes now at each change's place, as a change of the same ranges.
    Result<ByteChanges> read(const ByteChanges& ranges) const;

private:
    QString m_path;
};

} // namespace sb
