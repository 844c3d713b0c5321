#pragma once

#include "format/reason_clause.h"

#include <QString>
#include <QStringList>

// How the program words an action that failed or was refused. The layers below give a reason as a
// clause, without a full stop; only these functions make sentences of it, so that a message
// never ends in two full stops or glues a sentence to another without one.
namespace sb {

// An action refused or failed before it wrote anything: "Export players: the file is empty; it
// needs a header row. Nothing was written." Without an action the reason starts the sentence.
QString notWrittenText(const QString& action, const QString& reason);

// The same with the refused cells or boxes listed, a line each: "Paste 4 cells was refused:\n<the
// lines>\nNothing was written."
QString refusedLinesText(const QString& action, const QStringList& lines);

// An action that opens a file refused or failed before it opened it: "Take the lock over:
// <reason>. Nothing was opened."
QString notOpenedText(const QString& action, const QString& reason);

// The command line's short form of that ending, after what happened and, where one is given, why
// nothing was written: "3 cells refused; nothing written.", "1 player would change; dry run,
// nothing written."
QString briefNotWrittenText(const QString& clause, const QString& why = {});

// An action that writes nothing by its nature (a Load, a compare) failed: "Load: <reason>."
QString failedText(const QString& action, const QString& reason);

// An action that was accepted but would leave everything as it is, so that nothing was written
// and no step made: "Nothing changed: Paste 4 cells: the cells hold these values already."
QString nothingChangedText(const QString& action, const QString& reason);

// A save refused or failed before it replaced the data file: "The working copy C:\g\unnamed_25.bin.unzlib
// is missing. C:\g\unnamed_25.bin was left as it was."
QString notReplacedText(const QString& reason, const QString& dataFile);

// A save the user stopped before it replaced the data file: "C:\g\unnamed_25.bin was not
// overwritten; it was left as it was."
QString notOverwrittenText(const QString& dataFile);

// A failed save of several files: the failure, then which were saved before it ("Saved before it:
// unnamed_25.bin.") or "Nothing was saved."
QString severalSavesText(const QString& failure, const QStringList& savedBefore);

// A refused action that came with the change of a setting, which was not made either: "Change
// name: … Nothing was written. The team file code page stays Western European (Windows-1252)."
QString settingKeptText(const QString& refusal, const QString& setting, const QString& value);

} // namespace sb
