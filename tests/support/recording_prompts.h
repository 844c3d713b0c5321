#pragma once

#include "windows/prompts.h"

#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace sbtest {

// Prompts answered by the test: each file title gets the path the test set for it
// (or a cancel), and every note and error is kept.
struct RecordingPrompts
{
    struct Log
    {
        QMap<QString, QString> answers; // file name asked for -> full path ("" cancels)
        bool semicolons = false;        // a CSV sheet to write is chosen with ";"
        QStringList asked;              // dialog titles, in order
        QList<QStringList> offered;     // the file names each file dialog showed, in order
        QStringList fileStarts;         // the path each file dialog started at, in order
        QStringList sheetStarts;        // the path each sheet dialog started at, in order
        QStringList informed;
        QStringList warned;
        QStringList questions;                      // every question asked, in order
        QList<QMessageBox::StandardButton> replies; // answers, in order; then `otherwise`
        QMessageBox::StandardButton otherwise = QMessageBox::Discard;
        QList<QStringList> lists; // every long list shown, in order
        // Questions with words of their own: the word to answer, in order; then the first of
        // `preferred` on offer (the answers that keep the files as a user who reads on would),
        // else the last choice (the one that does nothing).
        QStringList choices;
        QStringList preferred = {QStringLiteral("Discard"), QStringLiteral("Overwrite it"),
                                 QStringLiteral("Import")};
    };
    std::shared_ptr<Log> log = std::make_shared<Log>();

    // The answer to a question with words of its own, as Log says.
    static int choice(Log& log, const QString& text, const QStringList& offered)
    {
        log.questions << text;
        const QString word = log.choices.isEmpty() ? QString() : log.choices.takeFirst();
        if (offered.contains(word))
            return int(offered.indexOf(word));
        for (const QString& preferred : log.preferred)
            if (offered.contains(preferred))
                return int(offered.indexOf(preferred));
        return int(offered.size() - 1);
    }

    sb::Prompts prompts() const
    {
        sb::Prompts p;
        auto shared = log;
        p.chooseFile = [shared](QWidget*, const QString& title, const QStringList& fileNames,
                                const QString& start) {
            shared->asked << title;
            shared->offered << fileNames;
            shared->fileStarts << start;
            return shared->answers.value(fileNames.value(0));
        };
        p.inform = [shared](QWidget*, const QString& text) { shared->informed << text; };
        p.warn = [shared](QWidget*, const QString& text) { shared->warned << text; };
        p.chooseSheet = [shared](QWidget*, const QString& title, const QString& suggested, bool) {
            shared->asked << title;
            shared->sheetStarts << suggested;
            return sb::SheetChoice{shared->answers.value(QFileInfo(suggested).fileName()),
                                   shared->semicolons};
        };
        p.chooseImage = [shared](QWidget*, const QString& title, const QString& suggested) {
            shared->asked << title;
            shared->sheetStarts << suggested;
            return shared->answers.value(QFileInfo(suggested).fileName());
        };
        p.showList = [shared](QWidget*, const QString& text, const QStringList& lines) {
            shared->warned << text;
            shared->lists << lines;
        };
        p.chooseAfterList = [shared](QWidget*, const QString& text, const QStringList& lines,
                                     const QStringList& offered) {
            shared->lists << lines;
            return choice(*shared, text, offered);
        };
        p.choose = [shared](QWidget*, const QString& text, const QStringList& offered) {
            return choice(*shared, text, offered);
        };
        p.ask = [shared](QWidget*, const QString& text, QMessageBox::StandardButtons) {
            shared->questions << text;
            return shared->replies.isEmpty() ? shared->otherwise : shared->replies.takeFirst();
        };
        return p;
    }
};

} // namespace sbtest
