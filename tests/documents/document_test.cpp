// The rules every document of a data file keeps, written once and run for the player document
// and the team document: each runs the real compressor tool on real files in a game folder.
#include "documents/player_document.h"
#include "documents/player_list_model.h"
#include "documents/team_document.h"
#include "documents/tool_bridge.h"
#include "format/player_record.h"
#include "game_folder.h"
#include "stand_in_tool.h"
#include "tools/sample-data/sample_data.h"
#include "unpack_wait.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace sbtest;

namespace {

// What differs between the documents: the file, how one edit is made, and what Load shows.

struct PlayerFile
{
    using Document = sb::PlayerDocument;
    static QString name() { return QStringLiteral("unnamed_25.bin"); }
    static QByteArray bytes() { return sb::sample::playerFile(); }
    // The first player one year older, through Apply Changes.
    static sb::EditResult edit(Document& document)
    {
        // showRow() has to come first, because the edits below start from the fields of the row
        // that is shown.
        if (auto shown = document.showRow(0); !shown)
            return shown.takeError();
        const sb::player::PlayerFields& f = document.shown()->fields;
        // Every field is handed over, with only the age changed. The values go by position, so
        // their order must follow PlayerEdits, and the casts are there because braces refuse an
        // implicit integer to double conversion.
        const sb::player::PlayerEdits edits{
            f.name, f.shirtName,      double(f.positionCode), double(f.spacing), double(f.age + 1),
            f.foot, double(f.weight), double(f.height)};
        return document.applyDetails(edits, std::nullopt, std::nullopt);
    }
    static int shownCount(const Document& document) { return document.players()->count(); }
};

// Mirrors PlayerFile member for member, because the typed tests reach either one only through
// their template parameter.
struct TeamFile
{
    using Document = sb::TeamDocument;
    static QString name() { return QStringLiteral("unnamed_32.bin"); }
    static QByteArray bytes() { return sb::sample::teamFile(sb::sample::TeamVariant::Clubs); }
    // The first team renamed, its short name kept, through Change name.
    static sb::EditResult edit(Document& document)
    {
        // The name alternates so that a repeated edit still changes something: the first call
        // gives "Renamed", the second "Again", the third "Renamed" once more. A fixed name would
        // make the second edit in a test a rename to the same text.
        const QString renamed = document.teamName(0) == QStringLiteral("Renamed") ? QStringLiteral("Again")
                                                                                  : QStringLiteral("Renamed");
        return document.rename(0, renamed, document.shortNameAt(0));
    }
    static int shownCount(const Document& document) { return document.teamCount(); }
};

::testing::AssertionResult succeeded(const sb::Result<void>& result)
{
    if (result)
        return ::testing::AssertionSuccess();
    // The error text travels inside the result, so a failing ASSERT_TRUE prints the document's own
    // words and not just "false".
    return ::testing::AssertionFailure() << result.error().toStdString();
}

// Why an edit was refused, or empty when it was not.
QString refusal(const sb::EditResult& result)
{
    if (result)
        return {};
    // message() takes a function that words a refused field. Only the field's reason is used here,
    // which is enough for the tests to search.
    return result.error().message([](const sb::FieldError& refused) { return refused.reason; }).message;
}

::testing::AssertionResult succeeded(const sb::EditResult& result)
{
    if (result)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << refusal(result).toStdString();
}

// Another program's write: the file's last byte changed, and its modification time moved on.
void changeFromOutside(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Read before the write, since writing sets the time to now. The new time is counted from this
    // one, so it differs even where the file system's clock is too coarse to tell two quick writes
    // apart.
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = file.readAll();
    // XOR with a value that is not zero always changes the byte, for example 0x00 to 0x5a, and the
    // file keeps its size. The file must not be empty, or back() has no byte to give.
    bytes.back() = char(bytes.back() ^ 0x5a);
    // readAll() left the position at the end, where the write would append a second copy.
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    // Bytes still in the buffer would be written at close and move the modification time again, so
    // they go out before the time is set.
    file.flush();
    ASSERT_TRUE(file.setFileTime(modified.addSecs(5), QFileDevice::FileModificationTime));
}

// Each typed test gets a fresh fixture. Members are built in the order they are declared, so the
// folder exists before the packed file is put into it, and the document is destroyed before the
// folder. Keep that order when adding members.
template <class File> class DocumentTest : public ::testing::Test
{
protected:
    using Document = typename File::Document;

    GameFolder folder;
    QString dataFile = folder.addPacked(File::name(), File::bytes());
    Document document{toolPath()};

    QString copy() const { return document.workingCopyPath(); }
    QUndoStack& history() const { return *document.undoStack(); }

    // open() only starts the unpack, and load() is refused until it has ended, so the wait between
    // them is required. The count check makes sure that row 0, which the edits use, exists.
    void openAndLoad()
    {
        ASSERT_TRUE(succeeded(document.open(dataFile)));
        ASSERT_TRUE(succeeded(waitForUnpack(document.bridge())));
        ASSERT_TRUE(succeeded(document.load()));
        ASSERT_GT(File::shownCount(document), 0);
    }

    // SAVE, to its end: whether it succeeded, and what it said.
    std::pair<bool, QString> save()
    {
        // The spy is connected before save() is called, so a signal sent during the call itself is
        // caught too.
        QSignalSpy finished(&document.bridge(), &sb::ToolBridge::saveFinished);
        document.bridge().save();
        EXPECT_TRUE(waitUntil([&] { return !finished.isEmpty(); }, 30000));
        // EXPECT_TRUE does not stop the function, so without this return first() would be called
        // on an empty list.
        if (finished.isEmpty())
            return {false, QStringLiteral("SAVE did not end")};
        return {finished.first().at(0).toBool(), finished.first().at(1).toString()};
    }
};

using Documents = ::testing::Types<PlayerFile, TeamFile>;

// Gives the test suites readable names, such as DocumentTest/Players, where gtest would otherwise
// number them. The integer is the type's index and is not needed.
class DocumentNames
{
public:
    template <class File> static std::string GetName(int)
    {
        return std::is_same_v<File, PlayerFile> ? "Players" : "Teams";
    }
};

TYPED_TEST_SUITE(DocumentTest, Documents, DocumentNames);

TYPED_TEST(DocumentTest, LoadIsRefusedWhileTheUnpackRunsAndChangesNothing)
{
    const StandInTool tool;
    typename TypeParam::Document document(tool.path());
    ASSERT_TRUE(succeeded(document.open(this->dataFile)));
    ASSERT_TRUE(succeeded(waitForUnpack(document.bridge())));
    // This first load fills the list, which gives the refused loads below something they could
    // wrongly clear.
    ASSERT_TRUE(succeeded(document.load()));

    // Opened again, the unpack holds until the test lets it go.
    tool.setFault(QStringLiteral("on unpack\nwait-for go"));
    ASSERT_TRUE(succeeded(document.open(this->dataFile)));
    ASSERT_TRUE(document.isUnpacking());
    const int listed = TypeParam::shownCount(document);
    // Both calls are made while the unpack is held, and both must give the same reason. The count
    // and the unpacking state are then compared to show that a refusal has no side effect.
    for (const sb::Result<void>& refused : {document.readyToLoad(), document.load()}) {
        ASSERT_FALSE(refused);
        EXPECT_TRUE(refused.error().contains(QStringLiteral("still being unpacked")))
            << refused.error().toStdString();
    }
    EXPECT_EQ(TypeParam::shownCount(document), listed);
    EXPECT_TRUE(document.isUnpacking());

    writeFile(tool.marker(QStringLiteral("go")), {});
    ASSERT_TRUE(succeeded(waitForUnpack(document.bridge())));
    ASSERT_TRUE(succeeded(document.load()));
    EXPECT_GT(TypeParam::shownCount(document), 0);
    EXPECT_EQ(readFile(document.workingCopyPath()), TypeParam::bytes());
}

TYPED_TEST(DocumentTest, OneEditIsOneStepThatUndoesAndRedoesByteForByte)
{
    this->openAndLoad();
    const QByteArray opened = readFile(this->copy());

    ASSERT_TRUE(succeeded(TypeParam::edit(this->document)));
    const QByteArray edited = readFile(this->copy());
    EXPECT_EQ(this->history().count(), 1);
    // The edit overwrites bytes in place: the content differs but the length must not, or later
    // records would shift.
    EXPECT_EQ(edited.size(), opened.size());
    EXPECT_NE(edited, opened);

    this->history().undo();
    EXPECT_EQ(readFile(this->copy()), opened);
    this->history().redo();
    EXPECT_EQ(readFile(this->copy()), edited);
    // Undo and redo move the position in the stack without adding a step, so the count is still 1.
    EXPECT_EQ(this->history().count(), 1);
}

TYPED_TEST(DocumentTest, AFileChangedOutsideIsRefusedUntilLoad)
{
    this->openAndLoad();
    ASSERT_TRUE(succeeded(TypeParam::edit(this->document)));
    changeFromOutside(this->copy());
    const QByteArray outside = readFile(this->copy());

    const QString refused = refusal(TypeParam::edit(this->document));
    EXPECT_TRUE(refused.contains(QStringLiteral("changed outside the editor"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QStringLiteral("Nothing was written"))) << refused.toStdString();
    EXPECT_EQ(this->history().count(), 1);

    // An undo has no caller to hand its refusal to: the document tells it.
    QSignalSpy failed(&this->document, &sb::FileDocument::failed);
    this->history().undo();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.first().at(0).toString().contains(QStringLiteral("Nothing was written")));
    // The refused undo must not put its old bytes over the other program's write.
    EXPECT_EQ(readFile(this->copy()), outside);
    // The file no longer matches its history, so it counts as unsaved whatever the history says.
    EXPECT_TRUE(this->document.isModified());

    // Load reads it again, and editing goes on from what it holds.
    ASSERT_TRUE(succeeded(this->document.load()));
    ASSERT_TRUE(succeeded(TypeParam::edit(this->document)));
    // The edit leaves the last byte alone, so finding the outside value there proves that it
    // worked on the file as read again and not on bytes kept from before.
    EXPECT_EQ(readFile(this->copy()).back(), outside.back());
}

TYPED_TEST(DocumentTest, AReadOnlyFileRefusesEveryWriteAndSave)
{
    // This first open leaves an unpacked working copy, so load() can follow openReadOnly() below
    // without another wait.
    ASSERT_TRUE(succeeded(this->document.open(this->dataFile)));
    ASSERT_TRUE(succeeded(waitForUnpack(this->document.bridge())));
    // A made-up holder with no process or lock file behind it. Its describe() text has to appear
    // in the refusal, so the user learns who has the file.
    const sb::LockHolder holder{4321, QStringLiteral("gamepc"), QStringLiteral("squadbench")};
    this->document.openReadOnly(this->dataFile, holder);
    ASSERT_TRUE(succeeded(this->document.load()));
    // The packed data file and the working copy are both read beforehand, to show at the end that
    // neither the edit nor SAVE touched them.
    const QByteArray packed = readFile(this->dataFile);
    const QByteArray opened = readFile(this->copy());

    const QString refused = refusal(TypeParam::edit(this->document));
    EXPECT_TRUE(refused.contains(QStringLiteral("read-only"))) << refused.toStdString();
    EXPECT_TRUE(refused.contains(holder.describe())) << refused.toStdString();
    EXPECT_EQ(this->history().count(), 0);
    EXPECT_FALSE(this->document.isModified());

    const auto [saved, told] = this->save();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(told.contains(QStringLiteral("read-only"))) << told.toStdString();
    EXPECT_EQ(readFile(this->copy()), opened);
    EXPECT_EQ(readFile(this->dataFile), packed);
}

TYPED_TEST(DocumentTest, TheCleanStateIsTheSavedState)
{
    this->openAndLoad();
    EXPECT_FALSE(this->document.isModified());
    QSignalSpy modified(&this->document, &sb::FileDocument::modifiedChanged);
    // The argument of the latest signal, or false when none was sent. It is checked next to
    // isModified() at each step, so that the signal and the state cannot drift apart.
    const auto lastTold = [&] { return !modified.isEmpty() && modified.last().at(0).toBool(); };

    ASSERT_TRUE(succeeded(TypeParam::edit(this->document)));
    EXPECT_TRUE(this->document.isModified());
    EXPECT_TRUE(lastTold());
    const auto [saved, told] = this->save();
    ASSERT_TRUE(saved) << told.toStdString();
    EXPECT_FALSE(this->document.isModified());
    EXPECT_FALSE(lastTold());
    EXPECT_EQ(unpackedDataFile(this->dataFile), readFile(this->copy()));

    // Undo leaves the saved bytes, and redo comes back to them.
    this->history().undo();
    // The save marked position 1 of the history as clean. Undo goes to position 0, which differs
    // from the saved file, and redo returns to 1, which is clean again with no new save.
    EXPECT_TRUE(this->document.isModified());
    EXPECT_TRUE(lastTold());
    this->history().redo();
    EXPECT_FALSE(this->document.isModified());
    EXPECT_FALSE(lastTold());
}

// Load rereads the working copy, which holds every step's write: the steps stay, and undo after
// Load puts the bytes back as before it.
TYPED_TEST(DocumentTest, LoadKeepsTheStepsTheWorkingCopyHolds)
{
    this->openAndLoad();
    const QByteArray opened = readFile(this->copy());
    ASSERT_TRUE(succeeded(TypeParam::edit(this->document)));
    const QByteArray edited = readFile(this->copy());

    ASSERT_TRUE(this->document.historyHoldsAtLoad());
    ASSERT_TRUE(succeeded(this->document.load()));
    EXPECT_EQ(this->history().count(), 1);
    EXPECT_TRUE(this->document.isModified());
    EXPECT_EQ(readFile(this->copy()), edited);
    this->history().undo();
    EXPECT_EQ(readFile(this->copy()), opened);
    EXPECT_FALSE(this->document.isModified());
    this->history().redo();
    EXPECT_EQ(readFile(this->copy()), edited);

    const auto [saved, told] = this->save();
    ASSERT_TRUE(saved) << told.toStdString();
    EXPECT_FALSE(this->document.isModified());
    EXPECT_EQ(unpackedDataFile(this->dataFile), edited);
}

// A working copy another program changed no longer holds what the steps left: Load drops them,
// and what they wrote stays unsaved.
TYPED_TEST(DocumentTest, LoadDropsTheStepsAWorkingCopyChangedOutsideNoLongerHolds)
{
    this->openAndLoad();
    ASSERT_TRUE(succeeded(TypeParam::edit(this->document)));
    changeFromOutside(this->copy());
    const QByteArray outside = readFile(this->copy());

    EXPECT_FALSE(this->document.historyHoldsAtLoad());
    ASSERT_TRUE(succeeded(this->document.load()));
    EXPECT_EQ(this->history().count(), 0);
    EXPECT_TRUE(this->document.isModified());
    EXPECT_TRUE(this->document.historyHoldsAtLoad());
    EXPECT_EQ(readFile(this->copy()), outside);
}

} // namespace
