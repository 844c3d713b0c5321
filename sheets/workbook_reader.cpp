/*
 * Opens an .xlsx archive and finds the one worksheet an import reads. openWorkbook() checks the
 * size, follows the workbook's relations to the worksheet and the shared texts, and loads those
 * texts; the Workbook it returns keeps all that readWorksheet() needs later. The worksheet itself
 * is only checked for presence on opening, so damage inside it shows when its rows are read.
 */
#include "sheets/workbook_reader.h"

#include "format/file_kinds.h"
#include "sheets/shared_strings.h"
#include "sheets/workbook_caps.h"
#include "sheets/worksheet_reader.h"
#include "sheets/xml_part.h"
#include "sheets/zip_archive.h"

#include <QDir>

namespace sb::sheet {

class Workbook
{
public:
    Workbook(ZipArchive zip, QString sheet, SharedStrings strings)
        : zip(std::move(zip)), sheet(std::move(sheet)), strings(std::move(strings))
    {
    }
    ZipArchive zip;
    QString sheet;
    SharedStrings strings;
};

namespace {

// The part a relation's target names: from the workbook's folder, or from the archive's root.
QString partOf(QStringView target)
{
    // Both spellings must end as the same archive name, since parts are looked up by exact name:
    // "/xl/worksheets/a.xml" loses its slash, "worksheets/a.xml" gains "xl/". cleanPath() also
    // resolves any "../" in the target.
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.mid(1).toString());
    return QDir::cleanPath(QStringLiteral("xl/") + target.toString());
}

// Reads a small part's elements; `onStart` sees each start of an element.
Result<void> walk(const ZipArchive& zip, const QString& part,
                  const std::function<void(const XmlElement&)>& onStart)
{
    if (!zip.has(part))
        return fail(QStringLiteral("the file is no Excel workbook: the workbook has no part %1").arg(part));
    auto opened = XmlPart::open(zip, part, kWorkbookPartCap);
    if (!opened)
        return opened.takeError();
    // Adapts the callback to the part reader. Each method returns true, so the reading goes on to
    // the part's end unless the part itself stops it.
    struct Starts final : XmlPart::Reader
    {
        explicit Starts(const std::function<void(const XmlElement&)>& onStart) : onStart(onStart) {}
        bool start(const XmlElement& element) override
        {
            onStart(element);
            return true;
        }
        bool end() override { return true; }
        bool text(QByteArrayView) override { return true; }
        const std::function<void(const XmlElement&)>& onStart;
    } starts(onStart);
    XmlPart& xml = opened.value();
    xml.read(starts);
    // The callback may already have seen elements before the damage, so callers check the result
    // before using what they gathered.
    if (xml.stop() != XmlPart::Stop::None)
        return fail(xml.error());
    return {};
}

struct Parts
{
    QString sheet;
    QString strings; // empty when the workbook has none
};

// The parts by the workbook's relations, found by their exact names: the worksheet named for
// `kind`, or else the first, and the shared texts.
Result<Parts> findParts(const ZipArchive& zip, SheetKind kind)
{
    QString first;
    QString named;
    auto book = walk(zip, QStringLiteral("xl/workbook.xml"), [&](const XmlElement& element) {
        if (element.name() != "sheet")
            return;
        // The relation's id stands under a namespace prefix that the file chooses, so it is looked
        // up by its local name.
        const QString id = QString::fromUtf8(element.attributeOfAnyPrefix("id"));
        if (first.isEmpty())
            first = id;
        if (named.isEmpty() &&
            QString::fromUtf8(element.attribute("name")).compare(worksheetName(kind), Qt::CaseInsensitive) ==
                0)
            named = id;
    });
    if (!book)
        return book.takeError();

    // The workbook part gives only ids; the relations part turns them into paths, which is why it
    // is walked second.
    QString firstPart;
    QString namedPart;
    // This usual place stands unless a relation of the shared-strings type names another.
    QString strings = QStringLiteral("xl/sharedStrings.xml");
    auto relations = walk(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), [&](const XmlElement& element) {
        if (element.name() != "Relationship")
            return;
        const QString id = QString::fromUtf8(element.attribute("Id"));
        const QString target = QString::fromUtf8(element.attribute("Target"));
        if (!first.isEmpty() && id == first)
            firstPart = partOf(target);
        if (!named.isEmpty() && id == named)
            namedPart = partOf(target);
        if (element.attribute("Type").endsWith("/sharedStrings"))
            strings = partOf(target);
    });
    if (!relations)
        return relations.takeError();
    // A matching worksheet whose id has no relation also falls back to the first one.
    const QString sheet = namedPart.isEmpty() ? firstPart : namedPart;
    if (sheet.isEmpty())
        return fail(QStringLiteral("the workbook has no worksheet"));
    return Parts{sheet, zip.has(strings) ? strings : QString()};
}

} // namespace

Result<std::shared_ptr<const Workbook>> openWorkbook(QByteArray bytes, SheetKind kind)
{
    if (bytes.size() > kMaximumWorkingCopySize)
        return fail(QStringLiteral("the workbook is larger than %1 bytes").arg(kMaximumWorkingCopySize));
    auto zip = ZipArchive::open(std::move(bytes));
    if (!zip)
        return zip.takeError();
    const auto parts = findParts(*zip, kind);
    if (!parts)
        return parts.takeError();
    auto strings = SharedStrings::read(*zip, parts->strings);
    if (!strings)
        return strings.takeError();
    if (!zip->has(parts->sheet))
        return fail(QStringLiteral("the workbook has no part %1").arg(parts->sheet));
    // The archive is moved last, because the shared texts and the presence check above still read
    // from it.
    return std::shared_ptr<const Workbook>(
        std::make_shared<Workbook>(std::move(zip).value(), parts->sheet, std::move(strings).value()));
}

Result<void> readWorksheet(const Workbook& book, const WorksheetReading& reading)
{
    return readWorksheetPart(book.zip, book.sheet, book.strings, reading);
}

} // namespace sb::sheet
