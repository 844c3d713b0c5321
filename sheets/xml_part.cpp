/*
 * Reads one XML member of the archive with expat while it is being unpacked. open() ties a parser
 * to a State, and read() then pulls pieces from a PieceFeed and gives them to the parser, whose
 * callbacks pass elements and text to the Reader. Text collects in State::run and is handed on
 * before the next start or end, which keeps the part's order. A stop has two forms: the Reader's
 * own, noted in readerStopped, and a fault of the part, kept in stop and error.
 */
#include "sheets/xml_part.h"

#include "sheets/markup_guard.h"
#include "sheets/piece_feed.h"

#include <expat.h>

#include <cstring>
#include <string>

namespace sb::sheet {

namespace {

// Expat joins a namespace and a name with this, which no namespace's name holds.
constexpr char kNamespaceEnd = '\x01';

// Expat gives a name in a namespace as the namespace, the separator and the local name, so what
// follows the last separator is the local name. A name in no namespace has no separator and comes
// back whole.
const char* withoutNamespace(const char* name)
{
    const char* end = std::strrchr(name, kNamespaceEnd);
    return end ? end + 1 : name;
}

// Whether the null-ended `text` is `name`, read no further than either (a name holds no zero byte).
bool isNamed(const char* text, QByteArrayView name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (text[i] != name[i])
            return false;
    return text[name.size()] == '\0';
}

} // namespace

QByteArrayView XmlElement::attribute(QByteArrayView name) const
{
    // Names and values alternate, hence the step of 2. A prefixed attribute still carries its
    // namespace here, so it does not match a plain name.
    for (const char** at = m_attributes; *at; at += 2)
        if (isNamed(at[0], name))
            return at[1];
    return {};
}

QByteArrayView XmlElement::attributeOfAnyPrefix(QByteArrayView name) const
{
    QByteArrayView value;
    // The loop runs on after a match, which is how the last one wins.
    for (const char** at = m_attributes; *at; at += 2)
        if (isNamed(withoutNamespace(at[0]), name))
            value = at[1];
    return value;
}

struct XmlPart::State
{
    State(QString name, ZipArchive::Member member)
        : part(std::move(name)), member(std::move(member)), parser(XML_ParserCreateNS(nullptr, kNamespaceEnd))
    {
    }
    ~State()
    {
        if (parser)
            XML_ParserFree(parser);
    }

    QString part;
    ZipArchive::Member member;
    XML_Parser parser;
    // Not owned: read() sets it before the first callback can run, and the Reader must outlive
    // that call.
    Reader* reader = nullptr;
    bool readerStopped = false;
    // The run of text since the last markup, handed on once it ends: a run cut short by a stop is
    // no text of the part.
    std::string run;
    int depth = 0;
    Stop stop = Stop::None;
    QString entity;
    QString error;

    // Records the fault without touching the parser, for use once XML_Parse has returned. Inside a
    // callback stoppedHere() is needed, as the parser would otherwise carry on with the rest of
    // the piece.
    void stopped(Stop why, const QString& said)
    {
        stop = why;
        error = QStringLiteral("the workbook's part %1 %2").arg(part, said);
    }
    void stoppedHere(Stop why, const QString& said)
    {
        stopped(why, said);
        XML_StopParser(parser, XML_FALSE);
    }
    // Leaves stop at None, so a Reader that has seen enough is not reported as a fault.
    void readerStops()
    {
        readerStopped = true;
        XML_StopParser(parser, XML_FALSE);
    }
    // Hands on the run of text that has ended; false once the reader stops.
    bool runEnded()
    {
        if (run.empty())
            return true;
        // The view points into run, which is cleared right after, so a Reader must copy what it
        // wants to keep.
        const bool goesOn = reader->text(QByteArrayView(run.data(), qsizetype(run.size())));
        run.clear();
        if (!goesOn)
            readerStops();
        return goesOn;
    }

    static void onStart(void* user, const char* name, const char** attributes)
    {
        State& s = *static_cast<State*>(user);
        if (!s.runEnded())
            return;
        // The root counts as depth 1, so 256 nested elements pass and the 257th stops the reading.
        if (++s.depth > kDeepestXml)
            return s.stoppedHere(
                Stop::Damaged,
                QStringLiteral("nests its elements more than %1 deep, deeper than any workbook")
                    .arg(kDeepestXml));
        if (!s.reader->start(XmlElement(withoutNamespace(name), attributes)))
            s.readerStops();
    }
    static void onEnd(void* user, const char*)
    {
        State& s = *static_cast<State*>(user);
        if (!s.runEnded())
            return;
        --s.depth;
        if (!s.reader->end())
            s.readerStops();
    }
    // Expat may split one text over several calls, at an entity or at the end of a piece:
    // "a&amp;b" is joined here and reaches the Reader as "a&b".
    static void onText(void* user, const char* text, int length)
    {
        static_cast<State*>(user)->run.append(text, std::size_t(length));
    }

    // The name of the entity reference the parser stands on, or empty.
    QString entityHere() const
    {
        int offset = 0;
        int size = 0;
        // The context is expat's own buffer with no null at its end, so the search for ';' is
        // bounded by size. For "&foo; x" with the offset on '&' the result is "foo".
        const char* context = XML_GetInputContext(parser, &offset, &size);
        if (!context || offset < 0 || offset >= size || context[offset] != '&')
            return {};
        const char* name = context + offset + 1;
        const auto* end = static_cast<const char*>(std::memchr(name, ';', std::size_t(size - offset - 1)));
        return end ? QString::fromUtf8(name, end - name) : QString();
    }

    void parserFailed()
    {
        const XML_Error code = XML_GetErrorCode(parser);
        // XML_StopParser() makes XML_Parse fail with this code, and the callback that called it
        // has already noted why.
        if (code == XML_ERROR_ABORTED)
            return; // stopped here, for its reason
        if (code == XML_ERROR_UNDEFINED_ENTITY) {
            // The text before the reference was read whole, as far as it goes.
            entity = entityHere();
            // Without a name to report, the fault falls through to the general message below.
            if (!entity.isEmpty()) {
                if (!runEnded())
                    return;
                return stopped(Stop::UndeclaredEntity,
                               QStringLiteral("holds the entity &%1;, which nothing declares").arg(entity));
            }
        }
        stopped(Stop::Damaged, QStringLiteral("is no readable XML (line %1: %2)")
                                   .arg(XML_GetCurrentLineNumber(parser))
                                   .arg(QString::fromUtf8(XML_ErrorString(code))));
    }
};

XmlPart::XmlPart(std::unique_ptr<State> state) : m_state(std::move(state)) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// State.
XmlPart::XmlPart(XmlPart&&) noexcept = default;
XmlPart::~XmlPart() = default;

Result<XmlPart> XmlPart::open(const ZipArchive& zip, const QString& part, qint64 cap)
{
    auto member = zip.member(part, cap);
    if (!member)
        return member.takeError();
    auto state = std::make_unique<State>(part, std::move(member).value());
    if (!state->parser)
        return fail(QStringLiteral("the workbook's part %1 cannot be read: no memory is left").arg(part));
    // Expat keeps this raw pointer. It stays good when the XmlPart moves, since only the
    // unique_ptr changes hands and the State stays where it is on the heap.
    XML_SetUserData(state->parser, state.get());
    XML_SetElementHandler(state->parser, &State::onStart, &State::onEnd);
    XML_SetCharacterDataHandler(state->parser, &State::onText);
    return XmlPart(std::move(state));
}

void XmlPart::read(Reader& reader)
{
    State& s = *m_state;
    s.reader = &reader;
    PieceFeed feed(s.member);
    while (s.stop == Stop::None && !s.readerStopped) {
        const PieceFeed::Piece piece = feed.next();
        if (!piece.error.isEmpty()) {
            s.stop = Stop::Damaged;
            s.error = piece.error;
            return;
        }
        // The callbacks run inside this call. On the last piece expat also checks that the
        // document is complete, so an element left open is an error.
        if (XML_Parse(s.parser, piece.bytes.data(), int(piece.bytes.size()), piece.last) != XML_STATUS_OK)
            return s.parserFailed();
        if (piece.last)
            return;
        switch (piece.verdict) {
        case MarkupGuard::Verdict::Pass:
            break;
        case MarkupGuard::Verdict::LongRun:
            // The text gathered so far stays in run and is not handed on, since its end was never
            // seen.
            return s.stopped(Stop::LongRun,
                             QStringLiteral("holds a run of more than %1 bytes without markup, "
                                            "longer than any cell a spreadsheet writes")
                                 .arg(kLongestXmlRun));
        case MarkupGuard::Verdict::DocumentType:
            return s.stopped(Stop::Damaged,
                             QStringLiteral("holds a document type declaration, which no workbook has"));
        }
    }
}

XmlPart::Stop XmlPart::stop() const
{
    return m_state->stop;
}

QString XmlPart::undeclaredEntity() const
{
    return m_state->entity;
}

// Empty after a full reading and after a stop by the Reader.
QString XmlPart::error() const
{
    return m_state->error;
}

} // namespace sb::sheet
