#include "windows/prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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
    return prompts;
}

QString messageTitle(bool problem)
{
    return problem ? QStringLiteral("squadbench: not done") : QStringLiteral("squadbench");
}

} // namespace sb
