#pragma once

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

// The workbooks (hostile_workbooks.cpp).
QList<HostileCase> workbookCases();
// The CSV sheets (hostile_csv.cpp).
QList<HostileCase> csvCases();
