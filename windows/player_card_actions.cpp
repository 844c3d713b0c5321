/*
 * Makes the card of the player the document shows and puts it on the clipboard or in a PNG file.
 * Both ways get the picture from shownCard, which refuses when no player is shown, and hand a
 * refusal back as a Result that the menu handlers turn into a warning. addPlayerCardActions builds
 * the two actions, ties them to the window and enables them according to whether a player is
 * shown.
 */
#include "windows/player_card_actions.h"

#include "documents/player_document.h"
#include "documents/shown_record.h"
#include "documents/user_file.h"
#include "windows/ability_chart.h"
#include "windows/game_folders.h"
#include "windows/player_card.h"
#include "wording/message_text.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>

namespace sb::player {

namespace {

const QString kCopyCard = QStringLiteral("Copy player card");
const QString kSaveCard = QStringLiteral("Save player card");

Result<QImage> shownCard(const PlayerDocument& document)
{
    const std::optional<ShownRecord>& shown = document.shown();
    if (!shown)
        return fail(kSelectPlayerFirst);
    return playerCard(shown->fields, shown->abilities);
}

// The player's name as a file name: characters no file name may hold on Windows, and any
// folder separator, become "_", so that the name offered always names a file in the folder.
QString cardFileName(const QString& playerName)
{
    QString name = playerName.trimmed();
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c))
            c = u'_';
    // Trailing dots go before the ending is added: "A/B." becomes "A_B." and then "A_B.png". A
    // name of dots alone ends up empty and is offered as "player.png".
    while (name.endsWith(u'.'))
        name.chop(1);
    return (name.isEmpty() ? QStringLiteral("player") : name) + QStringLiteral(".png");
}

void saveAsked(QWidget* window, const PlayerDocument& document, const Prompts& prompts)
{
    // Checked before the file dialog opens, so the user is not asked for a path that could not be
    // used.
    if (!document.shown()) {
        prompts.warn(window, notWrittenText(kSaveCard, kSelectPlayerFirst));
        return;
    }
    const QString suggested = QDir(game_folders::dialogStart(document.dataFile()))
                                  .filePath(cardFileName(document.shown()->fields.name));
    // An unset chooseImage counts as a cancelled dialog: the path stays empty, and nothing is
    // written or said.
    const QString path =
        prompts.chooseImage ? prompts.chooseImage(window, kSaveCard + u':', suggested) : QString();
    if (path.isEmpty())
        return;
    if (auto saved = savePlayerCard(document, path); !saved)
        prompts.warn(window, saved.error());
    else
        prompts.inform(
            window, QStringLiteral("The player card was saved to %1.").arg(QDir::toNativeSeparators(path)));
}

} // namespace

Result<void> copyPlayerCard(const PlayerDocument& document)
{
    auto card = shownCard(document);
    if (!card)
        return fail(failedText(kCopyCard, card.error()));
    QGuiApplication::clipboard()->setImage(*card);
    return {};
}

Result<void> savePlayerCard(const PlayerDocument& document, const QString& path)
{
    auto card = shownCard(document);
    if (!card)
        return fail(notWrittenText(kSaveCard, card.error()));
    // The PNG is made in memory first, so a picture that cannot be encoded fails before the target
    // file is touched.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!card->save(&buffer, "PNG"))
        return fail(notWrittenText(kSaveCard, QStringLiteral("the picture cannot be made")));
    return writeUserFile(kSaveCard, path, png, QStringLiteral("save the card as a .png file"));
}

PlayerCardActions addPlayerCardActions(QMenu* menu, QWidget* window, const PlayerDocument* document,
                                       Prompts prompts, AbilityChart* chart)
{
    menu->addSeparator();
    QAction* copy = menu->addAction(QObject::tr("&Copy player card"));
    copy->setObjectName(QStringLiteral("mnuCopyCard"));
    // The handlers hold the document by pointer and their own copy of the prompts. The window is
    // the context, so the connections end with it; the document must live as long.
    QObject::connect(copy, &QAction::triggered, window, [window, document, prompts] {
        if (auto copied = copyPlayerCard(*document); !copied)
            prompts.warn(window, copied.error());
    });
    QAction* save = menu->addAction(QObject::tr("&Save player card…"));
    save->setObjectName(QStringLiteral("mnuSaveCard"));
    QObject::connect(save, &QAction::triggered, window,
                     [window, document, prompts] { saveAsked(window, *document, prompts); });
    // With no player shown there is no card to make.
    const auto enable = [copy, save, document] {
        copy->setEnabled(document->shown().has_value());
        save->setEnabled(document->shown().has_value());
    };
    QObject::connect(document, &PlayerDocument::shownChanged, window, enable);
    // The signal reports later changes only, so the present state is set here once.
    enable();
    if (chart) {
        chart->setContextMenuPolicy(Qt::ActionsContextMenu);
        // addActions takes no ownership: the menu keeps the two actions, and the chart offers the
        // same objects, so they are enabled or disabled in both places together.
        chart->addActions({copy, save});
    }
    return {copy, save};
}

} // namespace sb::player
