#include "windows/prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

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
    font.setPointSizeF(8.25);
    return font;
}

Prompts Prompts::interactive()
{
    Prompts prompts;
    prompts.chooseFile = &chooseFileWithDialog;
    prompts.inform = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, parent ? parent->windowTitle() : QString(), text);
    };
    prompts.warn = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, parent ? parent->windowTitle() : QString(), text);
    };
    prompts.ask = [](QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons) {
        QMessageBox box(QMessageBox::Question,
                        parent ? parent->windowTitle().remove(QStringLiteral("[*]")) : QString(), text,
                        buttons, parent);
        box.setObjectName(QStringLiteral("question"));
        box.setDefaultButton(buttons & QMessageBox::Save ? QMessageBox::Save : QMessageBox::Apply);
        return QMessageBox::StandardButton(box.exec());
    };
    return prompts;
}

} // namespace sb
