#pragma once

#include "format/code_page.h"
#include "format/result.h"
#include "sheets/sheet_rows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// The team list as a sheet: one row per listed team.
namespace sb::team {

// Index, Team ID, Team Name, Short Name.
const QStringList& teamSheetHeader();

// Every listed team of a whole team working copy, its texts in `page`, as CSV. A team whose place
// in the list has no short-name entry has empty Team ID and Short Name cells.
Result<QByteArray> exportTeams(QByteArrayView teamFile, CodePage page = CodePage::Ansi);

// Checks every row as Change name does (checkRename(), every refusal of a row told); only when
// all are accepted, the bytes that change. A row equal to the list changes nothing; an empty cell, or a
// column the sheet does not have, keeps the name or short name shown (only Index and Team ID must stand in
// it).
Result<sheet::ImportOutcome> importTeams(QByteArrayView teamFile, const sheet::RowSource& rows,
                                         CodePage page = CodePage::Ansi,
                                         const sheet::ImportOptions& options = {});

} // namespace sb::team
