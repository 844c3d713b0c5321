#pragma once

#include "format/result.h"
#include "sheets/zip_archive.h"

#include <QString>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

// One XML part of a workbook, read token by token as it is unpacked, so that no part is ever held
// whole and no token grows past what a spreadsheet writes.
namespace sb::sheet {

// The longest run of bytes without markup that a part may hold: Excel's longest cell (32,767
// characters) fits, written in the widest escapes it uses (_x000D_ for one character).
inline constexpr qsizetype kLongestXmlRun = 256 * 1024;
// No workbook nests its elements this deep; the XML reader keeps every open element.
inline constexpr int kDeepestXml = 256;

class XmlPart
{
public:
    // Why a part stopped before its end.
    enum class Stop
    {
        None,
        LongRun,          // a run of bytes without markup past kLongestXmlRun
        UndeclaredEntity, // an entity reference that nothing declares: undeclaredEntity()
        Damaged,          // any other fault: error()
    };

    static Result<XmlPart> open(const ZipArchive& zip, const QString& part, qint64 cap);
    XmlPart(XmlPart&&) noexcept;
    ~XmlPart();

    // The next token, as QXmlStreamReader::readNext() gives it; Invalid once the part has stopped,
    // EndDocument at its end.
    QXmlStreamReader::TokenType next();
    // The token's name, attributes and text.
    const QXmlStreamReader& xml() const;

    // None while the part reads on, and at its end.
    Stop stop() const;
    QString undeclaredEntity() const;
    // Why the part stopped, for the user: "the workbook's part xl/sharedStrings.xml ...".
    QString error() const;

private:
    struct State;
    explicit XmlPart(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

// Text read from an element, of which only the first `kept` characters are held.
struct ElementText
{
    explicit ElementText(qsizetype keep = 0) : kept(keep) {}
    qsizetype kept;
    QString text;
    qsizetype length = 0; // every character read
};
// Reads on to the end of the element the part stands on, taking all its text, or with `runs` only
// the text of its <t> elements outside phonetic guides (<rPh>), as a rich text's runs. It stops
// early once the text is longer than `stopPast`, or when the part stops: false then.
bool readElementText(XmlPart& part, ElementText& text, bool runs, qsizetype stopPast);
// Reads on past the end of the element the part stands on; false when the part stops first.
bool skipElement(XmlPart& part);

} // namespace sb::sheet
