#pragma once

#include "format/result.h"
#include "format/sheet_rows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// The team list as a sheet: one row per listed team.
namespace sb::team {

// Index, Team ID, Team Name, Short Name.
const QStringList& teamSheetHeader();

// Every listed team of a whole team working copy, as CSV. A team whose place in the list has no
// short-name entry has empty Team ID and Short Name cells.
Result<QByteArray> exportTeams(QByteArrayView teamFile);

// Checks every row as Change name does; only when all are accepted, the bytes that change.
// A row equal to the list changes nothing; an empty cell keeps the name or short name shown.
Result<sheet::ImportOutcome> importTeams(QByteArrayView teamFile, QByteArrayView csv);

} // namespace sb::team
