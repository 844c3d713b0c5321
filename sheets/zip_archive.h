#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

// The members of a zip archive held in memory (a workbook), unpacked a piece at a time or whole,
// but never past a bound.
namespace sb::sheet {

class ZipArchive
{
    struct Open;

public:
    // Fails for bytes that are no zip archive or one cut short, and for an archive holding two
    // members whose names differ only in case or not at all: a workbook's part names are compared
    // without case, so each spreadsheet would read such a workbook its own way.
    static Result<ZipArchive> open(QByteArray bytes);
    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    // Names compared without case, as spreadsheets compare a workbook's part names.
    bool has(const QString& member) const;

    // One member being unpacked. An archive unpacks one member at a time: open the next only once
    // this one is gone.
    class Member
    {
    public:
        Member(Member&& other) noexcept;
        Member& operator=(Member&&) = delete;
        ~Member();
        // The next piece, empty at the member's end. Refused once the member passes its bound, or
        // when it does not unpack to what it was packed from.
        Result<QByteArrayView> next();

    private:
        friend class ZipArchive;
        Member(Open* open, QString name, qint64 bound);
        Open* m_open;
        QString m_name;
        qint64 m_bound;
        qint64 m_unpacked = 0;
        bool m_ended = false;
        QByteArray m_piece;
    };
    // The member, to unpack piece by piece. Refused when it is packed by a method workbooks do not
    // use, or when it holds more than `cap` bytes or more than a sheet's text packs into its packed
    // size (a zip bomb), whatever the archive claims.
    Result<Member> member(const QString& name, qint64 cap) const;
    // The member's bytes whole, with the same bounds.
    Result<QByteArray> read(const QString& member, qint64 cap) const;

private:
    explicit ZipArchive(std::unique_ptr<Open> open);
    std::unique_ptr<Open> m_open;
};

} // namespace sb::sheet
