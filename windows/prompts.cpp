#include "windows/prompts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace sb {

QString chooseFileWithDialog(QWidget* parent, const QString& title, const QString& fileName)
{
    QFileDialog dialog(parent, title, QDir::currentPath(), QStringLiteral("%1 (%1)").arg(fileName));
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
    prompts.chooseSheet = [](QWidget* parent, const QString& title, const QString& suggested,
                             bool forSaving) {
        const QString filter = QStringLiteral("Spreadsheet (CSV) (*.csv);;All files (*)");
        const QString start = QDir::current().filePath(suggested);
        return forSaving ? QFileDialog::getSaveFileName(parent, title, start, filter)
                         : QFileDialog::getOpenFileName(parent, title, QDir::currentPath(), filter);
    };
    prompts.showList = [](QWidget* parent, const QString& text, const QStringList& lines) {
        QDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("listDialog"));
        dialog.setWindowTitle(messageTitle(true));
        auto* layout = new QVBoxLayout(&dialog);
        auto* intro = new QLabel(text, &dialog);
        intro->setWordWrap(true);
        auto* box = new QPlainTextEdit(lines.join(u'\n'), &dialog);
        box->setObjectName(QStringLiteral("listLines"));
        box->setReadOnly(true);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        layout->addWidget(intro);
        layout->addWidget(box);
        layout->addWidget(buttons);
        dialog.resize(640, 360);
        dialog.exec();
    };
    return prompts;
}

QString messageTitle(bool problem)
{
    return problem ? QStringLiteral("squadbench: not done") : QStringLiteral("squadbench");
}

} // namespace sb
