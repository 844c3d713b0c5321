#pragma once

// The ability panel over a real working copy on disk, shown the way the details view shows a player.
#include "documents/player_document.h"
#include "format/ability_block.h"
#include "format/table_text.h"
#include "windows/ability_options_frame.h"
#include "windows/ability_panel.h"
#include "windows/ability_widgets.h"
#include "wording/field_captions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "record_span.h"
#include "temp_folder.h"

namespace sbtest {

using namespace sb::player;
using namespace sb::player::layout;

// The shown player is record 1, between two others, so a stray write shows in either neighbour.
inline constexpr qint64 kN = nameOffset(1);
inline constexpr qint64 kFileSize = nameOffset(3);
// The check boxes are named Check1 .. Check35.
inline constexpr int kCheckBoxCount = 35;

// The object name of the check box that shows the flag.
inline std::string_view checkName(Flag flag)
{
    for (const auto* column : {kRegisteredLeftColumn.data(), kRegisteredRightColumn.data()})
        for (std::size_t i = 0; i < kRegisteredLeftColumn.size(); ++i)
            if (column[i].flag == flag)
                return column[i].name;
    for (const CheckBoxPlace& place : kSpecialLeftColumn)
        if (place.flag == flag)
            return place.name;
    for (const CheckBoxPlace& place : kSpecialRightColumn)
        if (place.flag == flag)
            return place.name;
    return {};
}

// The panel over a real working copy on disk, shown the way the details view shows a player.
class PanelOnDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::mt19937 random(7);
        m_file = sbtest::randomBytes(kFileSize, random);
        m_path = m_folder.write(QStringLiteral("unnamed_25.bin.unzlib"), m_file);
        panel.show();
    }

    void putRecord(const QByteArray& span)
    {
        m_file.replace(spanStart(kN), kSpanLength, span);
        sbtest::writeFile(m_path, m_file);
    }
    QByteArray record() const { return fileNow().mid(spanStart(kN), kSpanLength); }
    QByteArray fileBefore() const { return m_file; }
    QByteArray fileNow() const { return sbtest::readFile(m_path); }

    // Empties the panel and shows the record on disk, as showing a player does.
    void show()
    {
        // The document reads the record afresh, as after a Load, and the panel writes through it.
        document.useWorkingCopy(m_path.chopped(int(std::strlen(".unzlib"))));
        ASSERT_TRUE(document.showRecord(kN).ok());
        panel.setDocument(&document);
        panel.uncheckAll();
        panel.showAbilities(document.shown()->abilities);
    }
    void showRecord(const QByteArray& span)
    {
        putRecord(span);
        show();
    }

    QLineEdit* box(std::string_view name) const { return panel.findChild<QLineEdit*>(tableText(name)); }
    QCheckBox* check(std::string_view name) const { return panel.findChild<QCheckBox*>(tableText(name)); }
    QPushButton* button(const char* name) const { return panel.findChild<QPushButton*>(QLatin1String(name)); }
    void type(std::string_view name, const QString& text)
    {
        QLineEdit* line = box(name);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, text);
    }
    // Ticks or clears a box the way the user does: the special options shown for a box of theirs,
    // closed with their "X" for a box of the panel.
    void setBox(std::string_view name, bool checked)
    {
        QCheckBox* box = check(name);
        if (box->parentWidget() == panel.specialOptions())
            button("Command6")->click();
        else if (panel.specialOptions()->isVisible())
            QTest::mouseClick(panel.findChild<QLabel*>("Label16"), Qt::LeftButton);
        ASSERT_TRUE(box->isVisible()) << name;
        if (box->isChecked() != checked)
            box->click();
    }

    sbtest::TempFolder m_folder;
    QString m_path;
    QByteArray m_file;
    sb::PlayerDocument document{QString()};
    sb::AbilityPanel panel;
};

} // namespace sbtest
