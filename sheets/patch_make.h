#pragma once

#include "format/code_page.h"
#include "format/result.h"
#include "sheets/patch_sheet.h"

#include <QByteArrayView>
#include <QList>
#include <QStringList>

// Making a patch: what changed from one pair of data files (the player file and the team file) to
// another.
namespace sb::patch {

// A game folder's data files, unpacked; an empty team file is none.
struct FolderFiles
{
    QByteArrayView players;
    QByteArrayView teams;
    CodePage teamPage = CodePage::Ansi;
};

struct Made
{
    QList<Change> changes; // players, then teams, then squads, each in file order
    QStringList warnings;  // what changed but a patch cannot carry
};

// Each player's changed fields by the players sheet's captions (record by record, keyed by the
// base's Player ID and Index), each team's Team Name and Short Name (by Team ID), and each squad's
// comings, goings, numbers and order (by Team ID). The error is for a file that cannot be read.
Result<Made> makePatch(const FolderFiles& base, const FolderFiles& now);

} // namespace sb::patch
