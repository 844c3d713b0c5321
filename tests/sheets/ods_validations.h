#pragma once

#include "format/result.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The data validations of an OpenDocument spreadsheet's first table, as LibreOffice keeps them.
namespace sbtest {

struct OdsMessage
{
    QString title;
    QString text;
    bool shown = false;
    QString type; // an error message's: "stop", "warning" or "information"
};

struct OdsValidation
{
    QString condition; // "of:cell-content-is-whole-number() and cell-content-is-between(0,99)"
    bool allowsEmpty = false;
    OdsMessage help;
    OdsMessage error;
};

struct OdsGuards
{
    QHash<QString, OdsValidation> validations; // by name
    // The validation's name of each cell, row by row from the first, for the first `rows` rows;
    // an empty name for a cell without one.
    QList<QStringList> cells;
};

// The guards of the .ods file's first table, for its first `rows` rows.
sb::Result<OdsGuards> readOdsGuards(const QByteArray& ods, int rows);

} // namespace sbtest
