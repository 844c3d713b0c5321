/*
 * Parses a workbook's shared texts into one joined string with a list of entry starts, and answers
 * lookups by index from it. read() drives an XML reader that gathers an entry's counted text
 * between its start and end tags, then appends it as a whole. A limit passed on the way ends the
 * parse and leaves its reason in the table. cell() serves the entries completed before that point
 * and gives the reason for later indexes.
 */
#include "sheets/shared_strings.h"

#include "sheets/element_text.h"
#include "sheets/row_source.h"
#include "sheets/workbook_caps.h"
#include "sheets/xml_part.h"

namespace sb::sheet {

namespace {

// An entry longer than any cell is quoted by its start only.
constexpr qsizetype kQuotedStart = 59;

QString tooLongCell()
{
    return QStringLiteral("runs past %1 characters, more than any cell of a sheet holds").arg(kLongestCell);
}

} // namespace

Result<SharedStrings> SharedStrings::read(const ZipArchive& zip, const QString& part)
{
    SharedStrings table;
    if (part.isEmpty())
        return table;
    table.m_present = true;
    auto opened = XmlPart::open(zip, part, kWorkbookPartCap);
    if (!opened)
        return opened.takeError();
    XmlPart& xml = opened.value();

    // Takes each entry (<si>) as its end is read, its runs joined, within the bounds.
    class Entries final : public XmlPart::Reader
    {
    public:
        explicit Entries(SharedStrings& table) : m_table(table) {}
        bool start(const XmlElement& element) override
        {
            ++m_depth;
            if (m_entryDepth > 0) {
                m_value.start(m_depth, element.name());
                return true;
            }
            if (!sameName(element.name(), "si"))
                return true;
            // Tested before the entry is opened, so the table holds complete entries only and
            // size() is the index of the first one not read.
            if (m_table.size() >= kWorkbookCellCap) {
                m_table.m_stopped =
                    QStringLiteral("cannot be read: the workbook holds more than %1 shared texts")
                        .arg(kWorkbookCellCap);
                return false;
            }
            m_entryDepth = m_depth;
            m_text.clear();
            m_value = ValueText(true, m_depth);
            return true;
        }
        bool end() override
        {
            // Taken before it is lowered, so it equals the depth start() counted for the same
            // element. Only the entry's own end tag matches m_entryDepth; the end of an element
            // nested in it does not.
            const int depth = m_depth--;
            if (m_entryDepth == 0)
                return true;
            m_value.end(depth);
            return depth == m_entryDepth ? endEntry() : true;
        }
        bool text(QByteArrayView utf8) override
        {
            if (m_entryDepth > 0 && m_value.counts())
                m_text.add(utf8);
            return true;
        }

    private:
        bool endEntry()
        {
            m_entryDepth = 0;
            m_characters += m_text.length();
            // An entry that passes the budget is not appended, so size() is still its own index in
            // the message.
            if (m_characters > kSharedTextBudget) {
                m_table.m_stopped = QStringLiteral("cannot be read: the workbook's shared texts pass %1 "
                                                   "characters by shared text %2, more than a sheet can need")
                                        .arg(kSharedTextBudget)
                                        .arg(m_table.size());
                return false;
            }
            // The start is noted before the text is added, and from here on size() - 1 is this
            // entry's index.
            m_table.m_starts.append(qint32(m_table.m_text.size()));
            if (m_text.length() > kLongestCell) {
                m_table.m_tooLong.insert(qint32(m_table.size() - 1));
                m_table.m_text += m_text.text().left(kQuotedStart) + u'…';
            } else {
                m_table.m_text += m_text.text();
            }
            return true;
        }

        SharedStrings& m_table;
        qint64 m_characters = 0;
        int m_depth = 0;
        int m_entryDepth = 0; // the entry being read, or 0
        // One past the limit, so that a text of exactly 4096 characters can be told from a longer
        // one.
        ElementText m_text{kLongestCell + 1};
        ValueText m_value;
    } entries(table);
    xml.read(entries);
    // A limit met inside the reader has already given its reason, which goes before whatever stop
    // the XML part reports.
    if (!table.m_stopped.isEmpty())
        return table;
    switch (xml.stop()) {
    case XmlPart::Stop::None:
        break;
    case XmlPart::Stop::LongRun:
        table.m_stopped =
            QStringLiteral("cannot be read: shared text %1 %2").arg(table.size()).arg(tooLongCell());
        break;
    case XmlPart::Stop::UndeclaredEntity:
        table.m_stopped =
            QStringLiteral("is damaged: shared text %1 holds the entity &%2;, which the workbook "
                           "does not declare")
                .arg(table.size())
                .arg(xml.undeclaredEntity());
        break;
    case XmlPart::Stop::Damaged:
        return fail(xml.error());
    }
    return table;
}

CellValue SharedStrings::cell(QStringView index) const
{
    bool number = false;
    // A failed conversion also yields 0, which is a valid index, so `number` has to be tested
    // along with `at`.
    const qint64 at = index.trimmed().toLongLong(&number);
    const QString named = QStringLiteral("is damaged: it names shared text %1").arg(index.toString());
    if (!m_present)
        return {index.toString(), named + QStringLiteral(", and the workbook has none")};
    // With 3 entries read before a stop, index 3 gets the reason itself, index 5 the reason and a
    // note that the texts from 3 on were not read, and index 2 is served as usual.
    if (number && at >= size() && !m_stopped.isEmpty())
        return {
            index.toString(),
            at == size()
                ? m_stopped
                : QStringLiteral("%1; the shared texts from %2 on were not read").arg(m_stopped).arg(size())};
    if (!number || at < 0 || at >= size())
        return {index.toString(),
                named + QStringLiteral(", and the workbook has %1 (0 to %2)").arg(size()).arg(size() - 1)};
    // With starts 0, 3, 3, entry 1 runs from 3 to 3 and is empty, and entry 2 runs to the end of
    // the joined text.
    const qsizetype start = m_starts[at];
    const qsizetype end = at + 1 < size() ? m_starts[at + 1] : m_text.size();
    QString text = m_text.mid(start, end - start);
    return {text, m_tooLong.contains(qint32(at)) ? tooLongCell() : QString()};
}

} // namespace sb::sheet
