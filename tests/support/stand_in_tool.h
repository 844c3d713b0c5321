#pragma once

#include "temp_folder.h"

#include <QString>

namespace sbtest {

// zlib2.dll as a stand-in program in a folder of its own: with no fault set it runs the real tool.
// A fault is lines of steps that run first; the unpack is the run whose second argument is "-d",
// the pack is any other, and files are named beside the stand-in unless said otherwise:
//   on unpack | on pack | on pack of SUFFIX
//                     the steps after it are for that run only; any other goes straight to the tool
//   say TEXT          a line on standard error
//   exit N            ends the run with code N
//   crash             ends the run as a kill does
//   run               runs the real tool with the same arguments; its failure ends the run with its code
//   cut SUFFIX SIZE   cuts the file named by the first argument and SUFFIX to SIZE bytes
//   mark NAME         creates an empty file NAME
//   mark-pid NAME     writes the run's process id to NAME, whole or not at all
//   wait-for NAME     waits until NAME exists
//   sleep MS          waits MS milliseconds
// Steps that end without exit or crash go on to the real tool.
class StandInTool
{
public:
    explicit StandInTool(const QString& fault = {});
    QString path() const;
    QString marker(const QString& name) const;
    void setFault(const QString& steps) const;
    void clearFault() const;
    // Takes zlib2.dll away, as when it is missing from the program's folder, and puts it back.
    void remove() const;
    void restore() const;

private:
    TempFolder m_folder;
};

// Ends a process at once, as a kill from outside would (a run's id from a "mark-pid" step).
bool killProcess(qint64 pid);

} // namespace sbtest
