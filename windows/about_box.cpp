/*
 * Builds the dialog from three rows: a rich-text summary with the version filled in, the licence
 * text read from a Qt resource, and a Close button. gplText supplies the licence while the box is
 * being built, so nothing is loaded later.
 */
#include "windows/about_box.h"

#include "windows/accessible_names.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace sb {

QString gplText()
{
    QFile text(QStringLiteral(":/licence/GPL-3"));
    // A resource that cannot be opened gives an empty string, and the licence area is then blank
    // with no message.
    return text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("About squadbench"));
    auto* summary = new QLabel(
        tr("<p><b>squadbench %1</b><br>An editor of the player, team and squad files of the game.</p>"
           "<p>squadbench is free software, licensed under the GNU General Public License version 3 "
           "or later (GPL-3.0-or-later); its text follows. It comes with no warranty.</p>"
           "<p>Built with:</p><ul>"
           "<li>Qt: GNU Lesser General Public License version 3 (LGPL-3.0)</li>"
           "<li>zlib: the zlib licence (Zlib)</li>"
           "<li>libcsv: GNU Lesser General Public License version 2.1 or later (LGPL-2.1-or-later)</li>"
           "<li>minizip: the zlib licence (Zlib)</li>"
           "<li>libxlsxwriter: BSD 2-clause licence (BSD-2-Clause)</li>"
           "<li>expat: the MIT licence (MIT)</li></ul>")
            .arg(QStringLiteral(SB_VERSION)),
        this);
    summary->setObjectName(QStringLiteral("aboutSummary"));
    summary->setWordWrap(true);
    auto* licence = new QPlainTextEdit(gplText(), this);
    licence->setObjectName(QStringLiteral("aboutLicence"));
    licence->setReadOnly(true);
    licence->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The licence box is found by its object name among this dialog's children, so this has to
    // come after setObjectName.
    nameControls(this, kAboutNames);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so a click on it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    // Only the licence has a stretch factor, so it takes the height gained when the dialog grows.
    layout->addWidget(licence, 1);
    layout->addWidget(buttons);
    resize(640, 560);
}

} // namespace sb
