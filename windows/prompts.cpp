#include "windows/prompts.h"

#include "windows/accessible_names.h"
#include "windows/list_dialog_size.h"
#include "windows/sheet_dialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace sb {

QString chooseFileWithDialog(QWidget* parent, const QString& title, const QStringList& fileNames,
                             const QString& start)
{
    const QString filter =
        QCoreApplication::translate("Prompts", "%1 (%2)")
            .arg(fileNames.join(QCoreApplication::translate("Prompts", " or ")), fileNames.join(u' '));
    const QFileInfo startAt(start);
    QFileDialog dialog(parent, title, startAt.isFile() ? startAt.absolutePath() : start, filter);
    if (startAt.isFile()) {
        dialog.selectFile(startAt.fileName());
        // The dialog of Qt's own widgets reads the folder in the background, and the list it then
        // shows may take its first file as the selection, which Enter would open: the file asked
        // for is chosen again once the list is there.
        if (auto* files = dialog.findChild<QFileSystemModel*>())
            QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog,
                             [&dialog, name = startAt.fileName()] { dialog.selectFile(name); });
    }
    dialog.setObjectName(QStringLiteral("cmdOpen"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QFont windowFont()
{
    QFont font(QStringLiteral("Arial"));
    // Where Arial is missing (Wine, some Linux systems), a font with its metrics keeps every
    // caption the width it has in Arial.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    font.setPointSizeF(8.25);
#ifdef Q_OS_WIN
    // Under Wine, which has no Arial, Windows' GDI renderer leaves the lone stem of Liberation
    // Sans's I and ! blank at this size; without full hinting Qt draws through DirectWrite, which
    // draws every letter. Where Arial is installed, it is drawn as Windows draws it.
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial")))
        font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

namespace {

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // A box as narrow as a short text ("DONE!") has its title cut by the window frame; room for
    // the title, the frame's buttons and the icon keeps it whole.
    constexpr int kFrameRoom = 160;
    const int width = box.fontMetrics().horizontalAdvance(title) + kFrameRoom;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

// A text, its lines in a box that scrolls, and buttons: OK alone for a problem's list (no
// choices), else the choices, the last of which does nothing. The index of the one chosen.
int listDialog(QWidget* parent, const QString& text, const QStringList& lines, const QStringList& choices)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("listDialog"));
    dialog.setWindowTitle(messageTitle(choices.isEmpty()));
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(text, &dialog);
    intro->setWordWrap(true);
    auto* box = new QPlainTextEdit(lines.join(u'\n'), &dialog);
    box->setObjectName(QStringLiteral("listLines"));
    box->setReadOnly(true);
    // Named in a table, not by the text as its label's buddy: a label with a buddy would take an
    // "&" of the text (a team's name) for a letter to press.
    nameControls(&dialog, kListDialogNames);
    // Every line whole: the box is as wide as the longest line where the screen has room, and
    // a longer line wraps onto the next rows instead of running out of sight.
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* buttons = new QDialogButtonBox(&dialog);
    int chosen = int(choices.size()) - 1;
    if (choices.isEmpty()) {
        buttons->addButton(QDialogButtonBox::Ok);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    }
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const bool last = i + 1 == choices.size();
        QPushButton* button = buttons->addButton(choices[i], last ? QDialogButtonBox::RejectRole
                                                                  : QDialogButtonBox::AcceptRole);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, i] {
            chosen = int(i);
            dialog.done(QDialog::Accepted);
        });
        // Enter takes the first choice: an import is one step that Edit, Undo takes back.
        button->setDefault(i == 0);
    }
    layout->addWidget(intro);
    layout->addWidget(box);
    layout->addWidget(buttons);
    dialog.resize(
        listDialogSize(QFontMetrics(box->font()), lines,
                       dialog.screen() ? dialog.screen()->availableGeometry() : QRect(0, 0, 1024, 768)));
    if (dialog.exec() != QDialog::Accepted)
        return int(choices.size()) - 1;
    return chosen;
}

} // namespace

Prompts Prompts::interactive()
{
    Prompts prompts;
    prompts.chooseFile = &chooseFileWithDialog;
    prompts.inform = [](QWidget* parent, const QString& text) {
        showMessage(parent, QMessageBox::Information, messageTitle(false), text);
    };
    prompts.warn = [](QWidget* parent, const QString& text) {
        showMessage(parent, QMessageBox::Warning, messageTitle(true), text);
    };
    prompts.ask = [](QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons) {
        QMessageBox box(QMessageBox::Question,
                        parent ? parent->windowTitle().remove(QStringLiteral("[*]")) : QString(), text,
                        buttons, parent);
        box.setObjectName(QStringLiteral("question"));
        box.setDefaultButton(buttons & QMessageBox::Save ? QMessageBox::Save : QMessageBox::Apply);
        return QMessageBox::StandardButton(box.exec());
    };
    prompts.choose = [](QWidget* parent, const QString& text, const QStringList& choices) {
        QMessageBox box(QMessageBox::Question,
                        parent ? parent->windowTitle().remove(QStringLiteral("[*]")) : QString(), text,
                        QMessageBox::NoButton, parent);
        box.setObjectName(QStringLiteral("question"));
        QList<QAbstractButton*> buttons;
        for (qsizetype i = 0; i < choices.size(); ++i)
            buttons << box.addButton(choices[i], i + 1 == choices.size() ? QMessageBox::RejectRole
                                                                         : QMessageBox::AcceptRole);
        if (!buttons.isEmpty())
            box.setEscapeButton(buttons.last());
        box.exec();
        const qsizetype chosen = buttons.indexOf(box.clickedButton());
        return int(chosen < 0 ? choices.size() - 1 : chosen);
    };
    prompts.chooseSheet = [](QWidget* parent, const QString& title, const QString& suggested,
                             bool forSaving) {
        return forSaving ? chooseSheetToWrite(parent, title, suggested)
                         : chooseSheetToRead(parent, title, suggested);
    };
    prompts.chooseImage = [](QWidget* parent, const QString& title, const QString& suggested) {
        QString path = QFileDialog::getSaveFileName(
            parent, title, suggested, QCoreApplication::translate("Prompts", "PNG image (*.png)"));
        // A name typed without its extension takes the one of the only form offered.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".png");
        return path;
    };
    prompts.showList = [](QWidget* parent, const QString& text, const QStringList& lines) {
        listDialog(parent, text, lines, {});
    };
    prompts.chooseAfterList = [](QWidget* parent, const QString& text, const QStringList& lines,
                                 const QStringList& choices) {
        return listDialog(parent, text, lines, choices);
    };
    return prompts;
}

QString messageTitle(bool problem)
{
    return problem ? QCoreApplication::translate("Prompts", "squadbench: not done")
                   : QStringLiteral("squadbench");
}

} // namespace sb
