#pragma once

#include <QDialog>

namespace sb {

// Help, About squadbench: the version, squadbench's licence with its full text, and the libraries
// the programs are built with under their own licences.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

// The GNU General Public License, version 3, as built into the programs.
QString gplText();

} // namespace sb
