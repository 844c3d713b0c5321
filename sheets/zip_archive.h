#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

// The members of a zip archive held in memory (a workbook), each read whole but never past a bound.
namespace sb::sheet {

class ZipArchive
{
public:
    // Fails for bytes that are no zip archive or one cut short.
    static Result<ZipArchive> open(QByteArray bytes);
    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    // Names compared without case, as spreadsheets compare a workbook's part names.
    bool has(const QString& member) const;
    // The member's bytes. Refused when it holds more than `cap` bytes, or more than a sheet's text
    // packs into its packed size (a zip bomb), whatever the archive claims; or when it does not
    // unpack to what it was packed from.
    Result<QByteArray> read(const QString& member, qint64 cap) const;

private:
    struct Open;
    explicit ZipArchive(std::unique_ptr<Open> open);
    std::unique_ptr<Open> m_open;
};

} // namespace sb::sheet
