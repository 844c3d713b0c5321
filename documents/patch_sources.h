#pragma once

#include "format/code_page.h"
#include "format/file_kinds.h"
#include "format/result.h"
#include "sheets/patch_make.h"
#include "sheets/sheet_form.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Where the editor makes a patch from: the season's original against the working copies, or two
// game folders.
namespace sb {

class PlayerDocument;
class TeamDocument;

// A data file unpacked, with the bound and checks of a backup's read.
Result<QByteArray> readPackedDataFile(const QString& path, FileKind kind);

// The season's original of a data file: its FILE.bak, or while nothing has been saved over it,
// the data file itself.
Result<QByteArray> originalOf(const QString& dataFile, FileKind kind);

struct MadePatch
{
    QByteArray sheet; // in the form asked for
    qsizetype changes = 0;
    QStringList warnings;
};

// What changed since the season's original: the originals against the working copies, the
// editor's changes not yet saved included. Without a loaded team file, the teams are left out.
Result<MadePatch> patchSinceOriginal(const PlayerDocument& players, const TeamDocument& teams,
                                     sheet::SheetForm form);
// What changed from the game folder `base` to `now`, their data files read packed; `teamFile` is
// the team file's name in both.
Result<MadePatch> patchBetweenFolders(const QString& base, const QString& now, const QString& teamFile,
                                      CodePage page, sheet::SheetForm form);

} // namespace sb
