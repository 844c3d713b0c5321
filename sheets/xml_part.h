#pragma once

#include "format/result.h"
#include "sheets/zip_archive.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

// One XML part of a workbook, read as it is unpacked, so that no part is ever held whole and no
// token grows past what a spreadsheet writes.
namespace sb::sheet {

// No workbook nests its elements this deep.
inline constexpr int kDeepestXml = 256;

// Whether two names are the same, compared in place: names are a few letters, and a reader compares
// one with several for each element.
inline bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// An element as its start is read: its name without a namespace prefix, and its attributes.
class XmlElement
{
public:
    XmlElement(const char* name, const char** attributes) : m_name(name), m_attributes(attributes) {}
    QByteArrayView name() const { return m_name; }
    // The value of the attribute of this name without a prefix, as UTF-8; empty when there is none.
    QByteArrayView attribute(QByteArrayView name) const;
    // The value of the last attribute of this name, with any prefix.
    QByteArrayView attributeOfAnyPrefix(QByteArrayView name) const;

private:
    QByteArrayView m_name;
    const char** m_attributes; // name and value, in turn, up to a null
};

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

    // What a reading hands on, in the part's order; each returns false to stop the reading there.
    // A text is handed on once its run ends at the next markup, as UTF-8, perhaps in pieces: a run
    // the part stops inside is never handed on.
    class Reader
    {
    public:
        virtual bool start(const XmlElement& element) = 0;
        virtual bool end() = 0;
        virtual bool text(QByteArrayView utf8) = 0;

    protected:
        ~Reader() = default;
    };

    static Result<XmlPart> open(const ZipArchive& zip, const QString& part, qint64 cap);
    XmlPart(XmlPart&&) noexcept;
    ~XmlPart();

    // Reads the part to its end, until `reader` stops it, or until the part stops (stop()); a part
    // is read once.
    void read(Reader& reader);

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

} // namespace sb::sheet
