// The squads sheets of the hostile sheets bench: the demo's squads listed again and again, the
// sheet of a user who pasted its rows many times over, 60 MB in either form. Every squad past its
// first listing overfills its roster, so nearly every row is refused, and only the first thousand
// refusals are kept.
#include "hostile_case.h"
#include "zip_stream.h"

#include "format/team_table.h"
#include "sheets/csv_table.h"
#include "sheets/squad_sheet.h"
#include "sheets/workbook_columns.h"
#include "tools/sample-data/sample_data.h"

#include <QFile>

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;
constexpr qint64 kSize = 60 * kMegabyte;

// The demo's squads sheet as the command line exports it.
sb::csv::Table demoSquads()
{
    const auto lists = sb::team::loadTeamLists(sb::sample::teamFile(sb::sample::TeamVariant::Clubs));
    const auto sheet = sb::team::exportSquads(sb::sample::playerFile(), lists.value());
    return sb::csv::readTable(sheet.value()).value();
}

QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// A row of the worksheet, its numbers typed as the export types them.
QByteArray worksheetRow(const QStringList& cells, int row)
{
    const QByteArray number = QByteArray::number(row);
    QByteArray xml = "<row r=\"" + number + "\">";
    for (qsizetype c = 0; c < cells.size(); ++c) {
        if (cells[c].isEmpty())
            continue;
        const QByteArray reference = sb::sheet::columnLetters(c).toLatin1() + number;
        bool whole = false;
        cells[c].toLongLong(&whole);
        xml += whole ? "<c r=\"" + reference + "\"><v>" + cells[c].toLatin1() + "</v></c>"
                     : "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + escaped(cells[c]) +
                           "</t></is></c>";
    }
    return xml + "</row>";
}

bool writeCsv(const QString& path)
{
    const sb::csv::Table squads = demoSquads();
    const QByteArray once = sb::csv::writeTable(squads.header, squads.rows);
    const QByteArray header = sb::csv::writeTable(squads.header, {});
    const QByteArray body = once.sliced(header.size());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(header) != header.size())
        return false;
    for (qint64 written = header.size(); written < kSize; written += body.size())
        if (file.write(body) != body.size())
            return false;
    return file.flush();
}

bool writeWorkbook(const QString& path)
{
    const sb::csv::Table squads = demoSquads();
    return writeOneSheetWorkbook(path, "Squads", [&squads](ZipStream& zip) {
        QByteArray header = "<row r=\"1\">";
        for (qsizetype c = 0; c < squads.header.size(); ++c)
            header += "<c r=\"" + sb::sheet::columnLetters(c).toLatin1() + "1\" t=\"inlineStr\"><is><t>" +
                      escaped(squads.header[c]) + "</t></is></c>";
        zip.write(header + "</row>");
        qint64 written = 0;
        int row = 2;
        QByteArray piece;
        while (written < kSize) {
            for (const QStringList& cells : squads.rows)
                piece += worksheetRow(cells, row++);
            zip.write(piece);
            written += piece.size();
            piece.clear();
        }
    });
}

} // namespace

QList<HostileCase> squadCases()
{
    const QString squads = QStringLiteral("squads");
    return {
        {QStringLiteral("a 60 MB squads sheet, every squad listed over and over"), squads,
         QStringLiteral("sheet.csv"), writeCsv},
        {QStringLiteral("a squads workbook of 60 MB of worksheet, every squad listed over and over"), squads,
         QStringLiteral("sheet.xlsx"), writeWorkbook},
    };
}
