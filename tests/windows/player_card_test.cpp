// The player card: its size and what it says, the same whatever style the windows have, put on the
// clipboard and saved as a PNG through the checks and the write path of sheets.
#include "documents/player_document.h"
#include "format/player_layout.h"
#include "opened_editor.h"
#include "temp_folder.h"
#include "windows/ability_chart.h"
#include "windows/player_card.h"
#include "windows/rating_colours.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPalette>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

namespace layout = sb::player::layout;

constexpr int kRecord = 2;

// Record 2 named with a folder separator and given known details and ratings.
QByteArray cardPlayers()
{
    QByteArray file = withNames({{kRecord, QStringLiteral("Ivan/Horvat")}});
    const qint64 n = layout::nameOffset(kRecord);
    file[n + layout::kAgeAt] = char(23 - layout::kAgeBias);
    file[n + layout::kHeightAt] = char(183 - layout::kHeightBias);
    file[n + layout::kWeightAt] = char(76);
    file[n + layout::kPositionAt] = char(192); // CF
    for (std::size_t i = 0; i < sb::player::kAbilityBytes.size(); ++i)
        file[n + sb::player::kAbilityBytes[i].at] = char(60 + int(i) + (i % 3 == 0 ? 128 : 0));
    return file;
}

struct CardEditor
{
    OpenedEditor editor{cardPlayers()};
    TempFolder pictures;

    CardEditor()
    {
        editor.load();
        auto* list = editor.child<QListView>("List1");
        list->selectionModel()->setCurrentIndex(list->model()->index(kRecord, 0),
                                                QItemSelectionModel::ClearAndSelect);
    }
    const sb::ShownRecord& shown() const { return *editor.window->playerDocument().shown(); }
    QImage card() const { return sb::player::playerCard(shown().fields, shown().abilities); }
    QAction* action(const char* name) const { return editor.child<QAction>(name); }
};

TEST(PlayerCard, HoldsThePlayersDetailsAndRatingsColouredAsTheBoxesAre)
{
    CardEditor e;
    const QImage card = e.card();
    EXPECT_EQ(card.size(), sb::player::kPlayerCardSize);

    const sb::player::PlayerCardText text = sb::player::playerCardText(e.shown().fields, e.shown().abilities);
    EXPECT_EQ(text.name, QStringLiteral("Ivan/Horvat"));
    EXPECT_EQ(text.shirtName, e.shown().fields.shirtName);
    EXPECT_FALSE(text.shirtName.isEmpty());
    EXPECT_EQ(
        text.facts,
        (QStringList{QStringLiteral("Position: CF"), QStringLiteral("Age: 23"),
                     QStringLiteral("Height: 183 cm"), QStringLiteral("Weight: 76 kg"),
                     QStringLiteral("Foot: %1").arg(e.editor.child<QComboBox>("foot")->currentText())}));
    // As the panel lists them, each with the colour its box has.
    const char* boxes[] = {"attack", "defence",   "bodybalance", "dribblespeed", "shortpassa", "header",
                           "jump",   "technique", "aggression",  "tenacity",     "gkskill",    "teamwork"};
    const std::size_t places[] = {0, 1, 2, 9, 10, 19, 20, 21, 22, 23, 24, 25};
    for (std::size_t k = 0; k < std::size(places); ++k) {
        const auto& rating = text.ratings[places[k]];
        auto* box = e.editor.child<QLineEdit>(boxes[k]);
        EXPECT_EQ(QString::number(rating.value), box->text()) << boxes[k];
        EXPECT_EQ(rating.colour, sb::player::ratingColour(box->text().toDouble())) << boxes[k];
        // The box on the card, inside its frame and clear of its digits.
        const QRect onCard = sb::player::playerCardRatingBox(places[k]);
        EXPECT_EQ(card.pixelColor(onCard.topLeft() + QPoint(2, 2)), rating.colour) << boxes[k];
    }
    EXPECT_NE(text.ratings[0].colour, text.ratings[25].colour);
}

TEST(PlayerCard, IsDrawnTheSameWhateverTheWindowsPaletteAndType)
{
    CardEditor e;
    const QImage card = e.card();
    const QPalette keptPalette = QApplication::palette();
    const QFont keptFont = QApplication::font();
    QPalette dark(QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    QFont large = keptFont;
    large.setPointSizeF(keptFont.pointSizeF() * 1.5);
    large.setItalic(true);
    QApplication::setFont(large);
    EXPECT_EQ(e.card(), card);
    QApplication::setPalette(keptPalette);
    QApplication::setFont(keptFont);
}

TEST(PlayerCard, IsCopiedAndSavedForTheShownPlayerOnly)
{
    CardEditor e;
    QApplication::clipboard()->clear();
    e.action("mnuCopyCard")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), e.card());

    // Offered in the game folder under the player's name, a separator in it made harmless.
    auto& log = *e.editor.recorder.log;
    const QString path = e.pictures.file(QStringLiteral("card.png"));
    log.answers[QStringLiteral("Ivan_Horvat.png")] = path;
    e.action("mnuSaveCard")->trigger();
    ASSERT_FALSE(log.sheetStarts.isEmpty());
    EXPECT_EQ(QFileInfo(log.sheetStarts.last()).absolutePath(),
              QFileInfo(e.editor.playerFile).absolutePath());
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), e.card());
    EXPECT_TRUE(log.warned.isEmpty()) << log.warned.join(u'\n').toStdString();

    // A name of the game's files is refused, as for a sheet, and nothing is written.
    const QString gameLike = e.pictures.file(QStringLiteral("unnamed_25.bak"));
    log.answers[QStringLiteral("Ivan_Horvat.png")] = gameLike;
    e.action("mnuSaveCard")->trigger();
    EXPECT_FALSE(QFileInfo::exists(gameLike));
    ASSERT_EQ(log.warned.size(), 1);
    EXPECT_TRUE(log.warned.last().startsWith(QStringLiteral("Save player card: ")));
    EXPECT_TRUE(log.warned.last().contains(QStringLiteral("save the card as a .png file")));
    EXPECT_TRUE(log.warned.last().endsWith(QStringLiteral("Nothing was written.")))
        << log.warned.last().toStdString();

    // With no player shown there is no card: both are disabled, the chart's menu's too.
    e.editor.window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    EXPECT_FALSE(e.action("mnuCopyCard")->isEnabled());
    EXPECT_FALSE(e.action("mnuSaveCard")->isEnabled());
    const auto* chart = e.editor.child<sb::player::AbilityChart>("abilityChart");
    EXPECT_TRUE(chart->actions().contains(e.action("mnuCopyCard")));
}

} // namespace
