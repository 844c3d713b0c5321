/*
 * Shows a team document's names in a list and two boxes, and hands renames, loading, saving,
 * sheets and code page changes to that document. Typed names go to the document through rename,
 * and the document's signals bring the list and boxes up to date. m_shownRow is the team the boxes
 * hold, which can differ from the list's current row while a selection is changing. m_marks tells
 * whether the boxes hold unapplied typing; loading, saving, opening a file and choosing another
 * team settle it first through settlePendingEdit.
 */
#include "windows/team_window.h"

#include "documents/player_search.h"
#include "documents/refused_message.h"
#include "documents/save_run.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "format/team_layout.h"
#include "ui_form2.h"
#include "windows/accessible_names.h"
#include "windows/edit_menu.h"
#include "windows/finished_progress.h"
#include "windows/full_caption_tips.h"
#include "windows/game_folders.h"
#include "windows/help_menu.h"
#include "windows/history_question.h"
#include "windows/open_file.h"
#include "windows/pending_edit_question.h"
#include "windows/save_button.h"
#include "windows/sheet_actions.h"
#include "windows/shown_value_marks.h"
#include "windows/team_code_page_menu.h"
#include "windows/unsaved_question.h"
#include "windows/window_setup.h"
#include "wording/action_names.h"
#include "wording/field_captions.h"
#include "wording/message_text.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSignalBlocker>

namespace sb {

namespace {

// The client area of the form; the menu bar comes on top, so every control keeps its place.
constexpr QSize kClientSize(662, 486);

} // namespace

// The document belongs to the caller and must stay alive while the window uses it. With
// m_ownsDocument false, closing skips both the unsaved question and leaveWorkingCopy.
TeamWindow::TeamWindow(TeamDocument* document, Prompts prompts, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_ui(std::make_unique<Ui::Form2>()), m_prompts(std::move(prompts)),
      m_document(document), m_saveRun(new SaveRun(this)), m_ownsDocument(false)
{
    setUp();
}

// The document is made here as the window's child and is destroyed with it. The window deletes
// itself on close, so it must be created with new.
TeamWindow::TeamWindow(Prompts prompts, const QString& toolPath, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_ui(std::make_unique<Ui::Form2>()), m_prompts(std::move(prompts)),
      m_document(new TeamDocument(toolPath, this)), m_saveRun(new SaveRun(this)), m_ownsDocument(true)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setUp();
}

TeamWindow::~TeamWindow() = default;

// Shared by both constructors, which must have set m_document before. The controls are created
// first because everything after names, marks or connects them. The closing showLists() picks up
// what the document already holds, since signals it sent before the connections were made are
// lost.
void TeamWindow::setUp()
{
    setFont(windowFont());
    m_ui->setupUi(this);
    nameControls(this, kTeamWindowNames);
    tipShortenedCaptions(this, kTeamWindowFullCaptions);
    fitForm(this, kClientSize);
    m_ui->puni->setRange(0, int(team::layout::kShortNameEntryCount));
    m_marks = new ShownValueMarks(this);
    m_marks->watch(m_ui->nazivigraca);
    m_marks->watch(m_ui->nazivigraca_dres);

    connect(m_ui->mnuOpen, &QAction::triggered, this, &TeamWindow::openOtherFile);
    connect(m_ui->Command2, &QPushButton::clicked, this, &TeamWindow::load);
    connect(m_ui->List1, &QListWidget::currentRowChanged, this, &TeamWindow::teamChosen);
    connect(m_ui->promjena_imena, &QPushButton::clicked, this, &TeamWindow::changeName);
    connect(m_ui->Command9, &QPushButton::clicked, this, &TeamWindow::search);
    connect(m_ui->trazi_tim, &QLineEdit::returnPressed, this, &TeamWindow::search);
    wireSaveButton(
        m_ui->Command1, m_saveRun, [this] { return settlePendingEdit(QStringLiteral("saving")); },
        [this] { return QList<FileDocument*>{m_document}; }, this, m_prompts);
    auto* save = new QAction(tr("&Save"), this);
    save->setObjectName(QStringLiteral("mnuSave"));
    save->setShortcut(QKeySequence::Save);
    // Clicking the button rather than saving directly means that a disabled Command1 also stops
    // the menu entry and the shortcut.
    connect(save, &QAction::triggered, m_ui->Command1, &QPushButton::click);
    m_ui->mnuFile->addAction(save);
    m_ui->mnuFile->addSeparator();
    QAction* exportTeams = m_ui->mnuFile->addAction(tr("&Export teams…"));
    exportTeams->setObjectName(QStringLiteral("mnuExportTeams"));
    connect(exportTeams, &QAction::triggered, this,
            [this] { exportTeamSheet(this, m_prompts, *m_document); });
    QAction* importTeams = m_ui->mnuFile->addAction(tr("&Import teams…"));
    importTeams->setObjectName(QStringLiteral("mnuImportTeams"));
    connect(importTeams, &QAction::triggered, this,
            [this] { importTeamSheet(this, m_prompts, *m_document); });
    m_ui->mnuFile->addSeparator();
    addTeamCodePageMenu(m_ui->mnuFile, *m_document, this, m_prompts,
                        [this](CodePage page) { return settleBeforePageSwitch(page); });
    addEditMenu(this, m_document->undoStack(), nullptr);
    addHelpMenu(this, m_prompts);
    connect(m_document, &TeamDocument::modifiedChanged, this, &TeamWindow::showModified);
    connect(m_document, &TeamDocument::failed, this, &TeamWindow::showError);
    showModified();

    connect(m_document, &TeamDocument::listsChanged, this, &TeamWindow::showLists);
    connect(m_document, &TeamDocument::teamRenamed, this, &TeamWindow::showRenamed);
    connect(m_document, &TeamDocument::unpackFinished, this, &TeamWindow::updateLoadButton);
    // A failed unpack is told at once, not only at the next Load.
    connect(m_document, &TeamDocument::unpackFinished, this, [this](bool ok, const QString& why) {
        if (!ok)
            showError(why);
    });
    showLists();
}

// The dialog is offered the first of fileNames inside the folder if that file exists, else just
// the folder. Returns false on a cancelled choice, with the document untouched; otherwise the
// result is that of openChosenFile.
bool TeamWindow::chooseTeamFile(QWidget* parent, const Prompts& prompts, TeamDocument& document,
                                const QStringList& fileNames, const QString& folder)
{
    const QString title = tr("Select %1:").arg(fileNames.join(tr(" or ")));
    const QString offered = QDir(folder).filePath(fileNames.value(0));
    const QString chosen =
        prompts.chooseFile(parent, title, fileNames, QFileInfo(offered).isFile() ? offered : folder);
    if (chosen.isEmpty())
        return false;
    return openChosenFile(parent, prompts, document, chosen,
                          [&document](const QString& file) { return document.open(file); });
}

void TeamWindow::askForTeamFile(const QString& folder)
{
    chooseAndUnpack({QStringLiteral("unnamed_32.bin")},
                    folder.isEmpty() ? game_folders::dialogStart(m_document->dataFile()) : folder);
}

void TeamWindow::openOtherFile()
{
    // The result is a success when opening may go on, so !refused is the case with an error to
    // show.
    if (auto refused = m_document->refuseWhileSaving(QStringLiteral("open a file")); !refused) {
        showError(failedText({}, refused.error()));
        return;
    }
    // Typing is settled before the unsaved question, because applying it changes the document and
    // that question must count the change.
    if (!settlePendingEdit(QStringLiteral("opening another file")))
        return;
    const auto open = [this] {
        // Both team files: the clubs' file can be gone back to from the other one.
        chooseAndUnpack({QStringLiteral("unnamed_11.bin"), QStringLiteral("unnamed_32.bin")},
                        game_folders::dialogStart(m_document->dataFile()));
        activateWindow();
    };
    const Settled settled =
        settleUnsaved(this, m_prompts, m_saveRun, {m_document}, QStringLiteral("opening another file"), open);
    // The same lambda was handed to settleUnsaved for a later run, so it is called here only when
    // nothing has to be waited for.
    if (settled == Settled::Now || settled == Settled::Discarded)
        open();
}

void TeamWindow::chooseAndUnpack(const QStringList& fileNames, const QString& folder)
{
    // The answer is not looked at: Load becomes usable after a cancelled choice too, and then only
    // a running unpack disables it.
    chooseTeamFile(this, m_prompts, *m_document, fileNames, folder);
    m_loadUsable = true;
    updateLoadButton();
}

void TeamWindow::updateLoadButton()
{
    // Load while the tool still writes the working copy would read half a file.
    m_ui->Command2->setEnabled((m_loadUsable || m_document->hasDataFile()) && !m_document->isUnpacking());
}

void TeamWindow::showLoadedFile()
{
    // The title names the file the lists were read from and its game folder, or says there is
    // none; [*] marks it unsaved.
    const QString& from = m_document->loadedFrom();
    setWindowTitle(from.isEmpty() ? tr("squadbench Team Editor: no team file loaded[*]")
                                  : tr("squadbench Team Editor: %1 — %2[*]")
                                        .arg(QFileInfo(from).fileName(), game_folders::folderName(from)));
}

void TeamWindow::showLists()
{
    showLoadedFile();
    // The same file read again (through another code page, or after an import) keeps its team
    // selected; the boxes show the name as read now.
    const int kept = m_document->loadedFrom() == m_listedFrom ? m_shownRow : -1;
    m_listedFrom = m_document->loadedFrom();
    {
        // Clearing and refilling would otherwise emit currentRowChanged and run teamChosen on a
        // half-built list. The block ends with this scope, so that the reselection further down
        // does reach teamChosen.
        const QSignalBlocker quiet(m_ui->List1);
        m_ui->List1->clear();
        for (const team::TeamEntry& team : m_document->lists().teams)
            m_ui->List1->addItem(team.name);
    }
    // Empties the boxes and sets m_shownRow to -1, so reselecting the kept row passes teamChosen
    // without a question about pending typing. A kept row beyond the new list's end is dropped and
    // no team is shown.
    showTeam(-1);
    if (kept >= 0 && kept < m_ui->List1->count())
        m_ui->List1->setCurrentRow(kept);
    // One step per team record, dummies included.
    m_ui->puni->setValue(m_document->loadedFrom().isEmpty() ? 0 : int(team::layout::kTeamCount));
    emptyWhenFinished(m_ui->puni);
    updateLoadButton();
}

void TeamWindow::showRenamed(int row)
{
    if (QListWidgetItem* item = m_ui->List1->item(row))
        item->setText(m_document->teamName(row));
    // Refilling the boxes also resets their marks, so a name just applied no longer counts as
    // pending. A rename of another row leaves the boxes and their typing alone.
    if (row == m_shownRow)
        showTeam(row);
}

// Both questions come before the read, and a "no" to either leaves the document as it is. Nothing
// is refilled here on success, since the list follows listsChanged.
void TeamWindow::load()
{
    if (!settlePendingEdit(QStringLiteral("loading the team list")))
        return;
    if (!settleHistoryAtLoad(this, m_prompts, {m_document}))
        return;
    if (auto loaded = m_document->load(); !loaded)
        showError(loaded.error());
}

void TeamWindow::teamChosen(int row)
{
    // The question arises only when one team replaces another, not for the first selection or for
    // row -1. Going from row 3 to row 7, m_shownRow is still 3 here although the list's current
    // row is already 7, so the pending name goes to team 3. If that is not settled, the list goes
    // back to 3.
    if (row >= 0 && m_shownRow >= 0 && row != m_shownRow &&
        !settlePendingEdit(QStringLiteral("showing another team"))) {
        // The typing stays: the team whose boxes hold it stays selected.
        const QSignalBlocker quiet(m_ui->List1);
        m_ui->List1->setCurrentRow(m_shownRow);
        return;
    }
    showTeam(row);
}

// Puts a team's names in the boxes; a row outside the document empties them and leaves no team
// shown. Both paths call remember() after the boxes are set, or the text put there would itself
// count as unapplied typing.
void TeamWindow::showTeam(int row)
{
    if (row < 0 || row >= m_document->teamCount()) {
        m_shownRow = -1;
        m_ui->nazivigraca->clear();
        m_ui->nazivigraca_dres->clear();
        m_marks->remember();
        return;
    }
    m_shownRow = row;
    // Keyboard focus can make a row current without selecting it; the team shown is the one highlighted.
    if (QListWidgetItem* item = m_ui->List1->item(row); !item->isSelected())
        item->setSelected(true);
    m_ui->nazivigraca->setText(m_document->teamName(row));
    m_ui->nazivigraca_dres->setText(m_document->shortNameAt(row));
    // As the boxes hold it (the short-name box keeps at most three characters).
    m_marks->remember();
}

void TeamWindow::changeName()
{
    if (auto renamed = renameSelected(); !renamed)
        showError(renamed.error());
}

Result<void> TeamWindow::renameSelected()
{
    return renameShown(action::kChangeName, m_ui->nazivigraca->text(), m_ui->nazivigraca_dres->text());
}

Result<void> TeamWindow::renameShown(const QString& action, const QString& name, const QString& shortName)
{
    // The team the boxes show: while another row is being selected, that one is current already.
    const EditResult renamed = m_document->rename(m_shownRow, name, shortName);
    if (renamed)
        return {};
    // A refusal that names a field is worded with the text typed for it, where a field other than
    // the team name is taken as the short name. With no field named, held stays without a value.
    return renamed.error().message([&](const FieldError& refused) {
        std::optional<QString> held;
        if (!refused.field.empty())
            held = refused.field == team::kTeamNameField ? name : shortName;
        return player::refusedMessage(action, refused, fieldCaption(refused.field), held);
    });
}

// Switches the page and applies the typed names in it as one step. If the rename is refused, the
// earlier page, the selected team and the typing are all put back, and the error says that the
// page was kept.
Result<void> TeamWindow::renameInPage(CodePage page)
{
    // Copied before the page changes: the refill this causes passes through showTeam, which
    // replaces the text of the boxes and m_shownRow.
    const int row = m_shownRow;
    const QString name = m_ui->nazivigraca->text();
    const QString shortName = m_ui->nazivigraca_dres->text();
    const CodePage before = m_document->codePage();
    // Reading the names again shows the file's name in the boxes; the typed one is written.
    m_document->setCodePage(page);
    // The rename goes to m_shownRow, which is this same team again because showLists reselects the
    // kept row when the file is unchanged.
    const auto renamed = renameShown(
        QStringLiteral("%1 in the %2").arg(action::kChangeName, codePageName(page)), name, shortName);
    if (renamed)
        return {};
    // Going back reads the names once more and refills the boxes, so the typed text has to be
    // restored after this line. It then differs from the remembered names again and is marked as
    // pending.
    m_document->setCodePage(before);
    // The typing stays in the boxes of the same team, to be changed and applied again.
    if (m_shownRow != row)
        m_ui->List1->setCurrentRow(row);
    m_ui->nazivigraca->setText(name);
    m_ui->nazivigraca_dres->setText(shortName);
    return fail(settingKeptText(renamed.error(), QStringLiteral("The team file code page"),
                                teamCodePageCaption(before)));
}

// Differing boxes alone are not enough: without a team shown there is nothing to rename, so text
// typed then is not a pending edit.
bool TeamWindow::hasPendingEdit() const
{
    const int row = m_shownRow;
    return row >= 0 && row < m_document->teamCount() && m_marks->anyDiffers();
}

// Returns true when the caller may go on; on false it must stop and leave the boxes as they are.
// The text in `before` names the action that is waiting. The last callback fills the boxes from
// the document again, which drops the typing.
bool TeamWindow::settlePendingEdit(const QString& before)
{
    QList<PendingEdit> pending;
    if (hasPendingEdit())
        pending.append({action::kChangeName, [this] { return renameSelected(); }});
    return settlePendingEdits(
        this, m_prompts, m_document->teamName(m_shownRow), pending, before,
        [this](const QString& message) { showError(message); }, [this] { showTeam(m_shownRow); });
}

// Differs from settlePendingEdit in applying the names through renameInPage, so they are written
// in the page being switched to. On true the document may therefore already be in that page when
// the menu sets it.
bool TeamWindow::settleBeforePageSwitch(CodePage page)
{
    QList<PendingEdit> pending;
    if (hasPendingEdit())
        pending.append({action::kChangeName, [this, page] { return renameInPage(page); }});
    return settlePendingEdits(
        this, m_prompts, m_document->teamName(m_shownRow), pending,
        QStringLiteral("reading the names again in the %1").arg(codePageName(page)),
        [this](const QString& message) { showError(message); }, [this] { showTeam(m_shownRow); });
}

void TeamWindow::search()
{
    // The whole list, not only the first 157 entries: a team further down is found too.
    const QString text = m_ui->trazi_tim->text();
    const int shown = m_ui->List1->currentRow();
    // The search is given the current row, or no row when none is current. A match is selected
    // through the list, so teamChosen still settles pending typing and can refuse the move. With
    // no teams loaded, a failed search stays silent.
    const auto outcome = player::searchNames(
        m_document->teamCount(), [this](int row) { return QStringView(m_document->lists().teams[row].name); },
        text, shown >= 0 ? std::optional<int>(shown) : std::nullopt);
    if (outcome.match)
        m_ui->List1->setCurrentRow(*outcome.match);
    else if (m_document->teamCount() > 0)
        m_prompts.inform(this, player::nothingFoundMessage(QStringLiteral("team"), text));
}

void TeamWindow::closeEvent(QCloseEvent* event)
{
    // A shared document is not asked about here, as it lives on after the window. For an owned
    // one, the callback sets m_closing before it calls close() again, so that second pass goes
    // straight through instead of repeating the question.
    if (m_ownsDocument && !m_closing) {
        if (auto refused = m_document->refuseWhileSaving(QStringLiteral("close the window")); !refused) {
            event->ignore();
            showError(failedText({}, refused.error()));
            return;
        }
        const Settled settled = settleUnsaved(this, m_prompts, m_saveRun, {m_document},
                                              QStringLiteral("closing the team window"), [this] {
                                                  m_closing = true;
                                                  close();
                                              });
        // This close is called off when the user cancels or when it has to wait for a save; the
        // other outcomes fall through and close the window now.
        if (settled == Settled::AfterSave || settled == Settled::Cancelled) {
            event->ignore();
            return;
        }
    }
    // A team document of this window's own goes with it, and its working copy with it.
    if (m_ownsDocument)
        m_document->leaveWorkingCopy(true);
    QMainWindow::closeEvent(event);
}

void TeamWindow::showModified()
{
    // Qt turns the [*] in the title into its unsaved mark while this is true, so the titles set in
    // showLoadedFile must keep that placeholder.
    setWindowModified(m_document->isModified());
}

void TeamWindow::showError(const QString& message)
{
    m_prompts.warn(this, message);
}

} // namespace sb
