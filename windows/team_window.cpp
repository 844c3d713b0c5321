#include "windows/team_window.h"

#include "documents/player_search.h"
#include "format/team_layout.h"
#include "format/working_copy.h"
#include "ui_form2.h"
#include "windows/save_button.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace sb {

namespace {

// The client area of the form; the menu bar comes on top, so every control keeps its place.
constexpr int kClientWidth = 662;
constexpr int kClientHeight = 486;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

TeamWindow::TeamWindow(sb::Prompts prompts, const QString& toolPath, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_ui(std::make_unique<Ui::Form2>()), m_prompts(std::move(prompts)),
      m_bridge(new sb::ToolBridge(toolPath, this))
{
    setFont(sb::windowFont());
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    centralWidget()->setFixedSize(kClientWidth, kClientHeight);
    setFixedSize(sizeHint());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));
    m_ui->puni->setRange(0, int(sb::team::layout::kShortNameEntryCount));
    showLoadedFile();

    connect(m_bridge, &sb::ToolBridge::unpackFinished, this, [this](bool ok, const QString& why) {
        if (!ok)
            showError(why);
    });
    connect(m_ui->mnuOpen, &QAction::triggered, this, &TeamWindow::openOtherFile);
    connect(m_ui->Command2, &QPushButton::clicked, this, [this] {
        if (auto loaded = loadTeamList(); !loaded)
            showError(loaded.error());
    });
    connect(m_ui->List1, &QListWidget::currentRowChanged, this, &TeamWindow::showTeam);
    connect(m_ui->promjena_imena, &QPushButton::clicked, this, &TeamWindow::changeName);
    connect(m_ui->Command9, &QPushButton::clicked, this, &TeamWindow::search);
    connect(m_ui->trazi_tim, &QLineEdit::returnPressed, this, &TeamWindow::search);
    sb::wireSaveButton(m_ui->Command1, m_bridge, this, m_prompts);
}

TeamWindow::~TeamWindow() = default;

void TeamWindow::askForTeamFile()
{
    chooseAndUnpack(QStringLiteral("unnamed_32.bin"));
}

void TeamWindow::openOtherFile()
{
    chooseAndUnpack(QStringLiteral("unnamed_11.bin"));
    activateWindow();
}

void TeamWindow::chooseAndUnpack(const QString& fileName)
{
    const QString chosen = m_prompts.chooseFile(this, QStringLiteral("Select %1:").arg(fileName), fileName);
    if (!chosen.isEmpty()) {
        if (auto started = m_bridge->unpack(chosen); !started)
            showError(started.error());
    }
    // Load is usable whether or not a file was chosen; without one it says so.
    m_ui->Command2->setEnabled(true);
}

void TeamWindow::showLoadedFile()
{
    setWindowTitle(
        m_loadedFrom.isEmpty()
            ? QStringLiteral("squadbench Team Editor: no team file loaded")
            : QStringLiteral("squadbench Team Editor: %1").arg(QFileInfo(m_loadedFrom).fileName()));
}

void TeamWindow::clearLists()
{
    m_lists = {};
    m_loadedFrom.clear();
    showLoadedFile();
    m_ui->List1->clear();
    m_ui->puni->setValue(0);
}

sb::Result<void> TeamWindow::loadTeamList()
{
    // Emptied first, so that a failed load leaves no half or stale lists behind.
    clearLists();
    if (!m_bridge->hasDataFile())
        return sb::fail(
            QStringLiteral("No team file has been chosen yet: choose one with File, Open, then Load."));
    if (auto unpacked = m_bridge->waitForUnpack(); !unpacked)
        return unpacked;

    const QString path = m_bridge->workingCopyPath();
    const auto bytes = sb::WorkingCopy(path).readAll();
    if (!bytes)
        return sb::fail(QStringLiteral("The team list cannot be loaded: %1.").arg(bytes.error()));
    auto lists = sb::team::loadTeamLists(*bytes);
    if (!lists)
        return sb::fail(
            QStringLiteral("The team list cannot be loaded from %1: %2").arg(native(path), lists.error()));

    m_lists = std::move(lists).value();
    m_loadedFrom = m_bridge->dataFile();
    showLoadedFile();
    for (const sb::team::TeamEntry& team : std::as_const(m_lists.teams))
        m_ui->List1->addItem(team.name);
    // One step per team record, dummies included.
    m_ui->puni->setValue(int(sb::team::layout::kTeamCount));
    emit teamListLoaded();
    return {};
}

int TeamWindow::teamCount() const
{
    return int(m_lists.teams.size());
}

QString TeamWindow::teamName(int index) const
{
    return index >= 0 && index < m_lists.teams.size() ? m_lists.teams[index].name : QString();
}

std::optional<qint16> TeamWindow::teamIdAt(int index) const
{
    if (index < 0 || index >= m_lists.shortNames.size())
        return std::nullopt;
    return m_lists.shortNames[index].teamId;
}

void TeamWindow::showTeam(int row)
{
    if (row < 0 || row >= m_lists.teams.size()) {
        m_ui->nazivigraca->clear();
        m_ui->nazivigraca_dres->clear();
        return;
    }
    // Keyboard focus can make a row current without selecting it; the team shown is the one highlighted.
    if (QListWidgetItem* item = m_ui->List1->item(row); !item->isSelected())
        item->setSelected(true);
    m_ui->nazivigraca->setText(m_lists.teams[row].name);
    // The groups pair by position only; a team past the end of the short names has none.
    m_ui->nazivigraca_dres->setText(row < m_lists.shortNames.size() ? m_lists.shortNames[row].shortName
                                                                    : QString());
}

void TeamWindow::changeName()
{
    const int row = m_ui->List1->currentRow();
    if (row < 0 || row >= m_lists.teams.size()) {
        showError(QStringLiteral("Select a team in the list first: Change name renames the selected team."));
        return;
    }
    // After File, Open the working copy is another file's; the offsets listed are not its records.
    if (m_loadedFrom != m_bridge->dataFile()) {
        showError(
            QStringLiteral("The list shows the teams of %1; press Load to read %2 before changing a name.")
                .arg(native(m_loadedFrom), native(m_bridge->dataFile())));
        return;
    }
    const QString name = m_ui->nazivigraca->text();
    const QString shortName = m_ui->nazivigraca_dres->text();
    for (const auto& [box, text] :
         {std::pair{m_ui->Label1->text(), name}, {m_ui->Label2->text(), shortName}}) {
        if (text.contains(QChar(u'\0'))) {
            showError(QStringLiteral("%1 the text holds a zero character, which would cut the name short. "
                                     "Nothing was written.")
                          .arg(box));
            return;
        }
    }
    if (auto unpacked = m_bridge->waitForUnpack(); !unpacked) {
        showError(unpacked.error());
        return;
    }

    const qint64 nameOffset = m_lists.teams[row].nameOffset;
    const sb::WorkingCopy copy(m_bridge->workingCopyPath());
    auto span = copy.read(nameOffset, sb::team::layout::kRenameSpanSize);
    if (!span) {
        showError(
            QStringLiteral("The team name cannot be changed: %1. Nothing was written.").arg(span.error()));
        return;
    }
    QByteArray bytes = std::move(span).value();
    if (auto changed = sb::team::changeName(bytes, 0, name, shortName); !changed) {
        showError(QStringLiteral("%1 Nothing was written.").arg(changed.error()));
        return;
    }
    if (auto written = copy.write(nameOffset, bytes); !written) {
        showError(QStringLiteral("The team name cannot be changed: %1.").arg(written.error()));
        return;
    }

    m_lists.teams[row].name = name;
    m_ui->List1->item(row)->setText(name);
    if (row < m_lists.shortNames.size())
        m_lists.shortNames[row].shortName = shortName;
}

void TeamWindow::search()
{
    // The whole list, not only the first 157 entries: a team further down is found too.
    const QString text = m_ui->trazi_tim->text();
    const int shown = m_ui->List1->currentRow();
    const auto outcome = sb::player::searchNames(
        int(m_lists.teams.size()), [this](int row) { return QStringView(m_lists.teams[row].name); }, text,
        shown >= 0 ? std::optional<int>(shown) : std::nullopt);
    if (outcome.match)
        m_ui->List1->setCurrentRow(*outcome.match);
    else if (!m_lists.teams.isEmpty())
        m_prompts.inform(this, sb::player::nothingFoundMessage(QStringLiteral("team"), text));
}

void TeamWindow::showError(const QString& message)
{
    m_prompts.warn(this, message);
}

} // namespace sb
