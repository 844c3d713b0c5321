#pragma once

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace sb {

// A sheet file chosen in a dialog, and for a CSV to write, whether its cells are separated by ';'
// (the list separator of many locales) rather than ','.
struct SheetChoice
{
    QString path;
    bool semicolons = false;
};

// What a window asks of the user: a file to open, a note to read, an error to see.
// The windows take these as values so tests can answer instead of a person.
struct Prompts
{
    // A data file of one of `fileNames` (the first is the one asked for), the dialog started at
    // `start` (a folder, or a file in it to preselect): the full path chosen, or an empty text when
    // the user cancels.
    std::function<QString(QWidget* parent, const QString& title, const QStringList& fileNames,
                          const QString& start)>
        chooseFile;
    std::function<void(QWidget* parent, const QString& text)> inform;
    std::function<void(QWidget* parent, const QString& text)> warn;
    // A question with standard buttons (Save, Discard, Cancel; Apply, Discard, Cancel): the one chosen.
    std::function<QMessageBox::StandardButton(QWidget* parent, const QString& text,
                                              QMessageBox::StandardButtons buttons)>
        ask;
    // A question whose answers are words of its own ("Overwrite it", "Cancel"): the index of the one
    // chosen. The last choice is the one that does nothing, which closing the box also gives.
    std::function<int(QWidget* parent, const QString& text, const QStringList& choices)> choose;
    // A sheet file (an Excel workbook or CSV) to write (`forSaving`) or to read, the dialog started in
    // the folder of `suggested` (a full path without the file's extension) and its name offered for
    // writing; an empty path when the user cancels.
    std::function<SheetChoice(QWidget* parent, const QString& title, const QString& suggested,
                              bool forSaving)>
        chooseSheet;
    // A PNG image to write, the dialog started at `suggested` (a full path); an empty path when
    // the user cancels.
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested)> chooseImage;
    // A list too long for a message (the refused cells of an import): `text`, then the lines in a
    // box that scrolls.
    std::function<void(QWidget* parent, const QString& text, const QStringList& lines)> showList;
    // The same list with a question whose answers are words of its own ("Import", "Cancel"): the
    // index of the one chosen. As for choose(), the last does nothing, and closing gives it.
    std::function<int(QWidget* parent, const QString& text, const QStringList& lines,
                      const QStringList& choices)>
        chooseAfterList;

    // Dialogs and message boxes; the message boxes are titled by messageTitle() and wide
    // enough to show their title whole.
    static Prompts interactive();
};

// The title of a message box: the program's name, and for a problem that something was not done.
QString messageTitle(bool problem);

// The file-open dialog: the given title, one filter that shows only files of those exact names,
// starting in the folder `start` names, with the file it names preselected.
QString chooseFileWithDialog(QWidget* parent, const QString& title, const QStringList& fileNames,
                             const QString& start);

// Arial of 8.25 points, the windows' type; the font's character set covers Central European letters.
// The forms give their captions only a size and a weight, so that they take this font's families.
QFont windowFont();

} // namespace sb
