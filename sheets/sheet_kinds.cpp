/*
 * Tells from a header's captions whether a sheet looks like another kind than the one expected.
 * Each kind is scored by how many captions its column list holds, with surrounding spaces ignored,
 * and the expected kind's score is the one to beat.
 */
#include "sheets/sheet_kinds.h"

#include "sheets/patch_sheet.h"
#include "sheets/player_sheet.h"
#include "sheets/squad_sheet.h"
#include "sheets/team_sheet.h"

namespace sb::sheet {

namespace {

// The kinds otherKindOf may suggest, in the order tried; a patch sheet is not among them.
constexpr SheetKind kKinds[] = {SheetKind::Players, SheetKind::Teams, SheetKind::Squads};

const QStringList& columnsOf(SheetKind kind)
{
    switch (kind) {
    case SheetKind::Players:
        return player::playerSheetHeader();
    case SheetKind::Teams:
        return team::teamSheetHeader();
    case SheetKind::Squads:
        break;
    case SheetKind::Patch:
        return patch::patchSheetHeader();
    }
    return team::squadSheetHeader();
}

// How many of the header's captions are columns of the kind.
qsizetype sharedCaptions(const QStringList& header, SheetKind kind)
{
    qsizetype shared = 0;
    for (const QString& caption : header)
        shared += columnsOf(kind).contains(caption.trimmed()) ? 1 : 0;
    return shared;
}

} // namespace

QString kindWord(SheetKind kind)
{
    return worksheetName(kind).toLower();
}

std::optional<SheetKind> otherKindOf(const QStringList& header, SheetKind expected)
{
    // The sheets share a caption or two (Index, Team ID, Player ID), never more.
    constexpr qsizetype kFewestToTell = 2;
    qsizetype best = sharedCaptions(header, expected);
    std::optional<SheetKind> other;
    for (SheetKind kind : kKinds) {
        if (kind == expected)
            continue;
        // A tie changes nothing: if the expected kind shares 3 captions and two others share 5
        // each, the first of those two is returned.
        if (const qsizetype shared = sharedCaptions(header, kind); shared > best && shared >= kFewestToTell) {
            best = shared;
            other = kind;
        }
    }
    return other;
}

} // namespace sb::sheet
