#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// A sheet built to hurt, as the hostile sheets bench writes it at full size and imports it.
struct HostileCase
{
    QString name;     // what its figure says
    QString what;     // what the CLI imports: players, teams or squads
    QString fileName; // its extension says the sheet's form
    // Writes the file; false when it could not be written.
    std::function<bool(const QString& path)> write;
};

// `count` pieces, each appended by `piece`, handed to `write` a megabyte or so at a time, so that a
// file of hundreds of megabytes is never held whole; false when a write failed.
inline bool writeInPieces(qint64 count, const std::function<void(QByteArray& out, qint64 i)>& piece,
                          const std::function<bool(const QByteArray& bytes)>& write, QByteArray buffer = {})
{
    constexpr qint64 kPiece = 1024 * 1024;
    for (qint64 i = 0; i < count; ++i) {
        piece(buffer, i);
        if (buffer.size() >= kPiece) {
            if (!write(buffer))
                return false;
            buffer.clear();
        }
    }
    return write(buffer);
}

class ZipStream;
using Content = std::function<void(ZipStream& zip)>;
// A workbook of one worksheet named `sheet`: its <sheetData> content and, when given, the shared
// strings' <sst> content, each written in pieces, and then any `more` members; false when it could
// not be written.
bool writeOneSheetWorkbook(const QString& path, const QByteArray& sheet, const Content& sheetData,
                           const Content& strings = {}, const Content& more = {});

// The workbooks (hostile_workbooks.cpp).
QList<HostileCase> workbookCases();
// The CSV sheets (hostile_csv.cpp).
QList<HostileCase> csvCases();
// The squads sheets of 60 MB, in both forms (hostile_squads.cpp).
QList<HostileCase> squadCases();
