#include "sheets/xml_part.h"

#include <limits>

namespace sb::sheet {

namespace {

// Watches the bytes on their way to the XML reader, which holds a token whole until it ends: each
// run from one '<' to the next, and each comment, CDATA section and processing instruction, stays
// within kLongestXmlRun. A document type declaration is no part of a workbook, and its entities
// could multiply a small part's text, so the bytes stop before one.
class MarkupGuard
{
public:
    enum class Verdict
    {
        Pass,
        LongRun,
        DocumentType
    };

    // How many of `bytes` may go on to the reader; once fewer than all, none ever again.
    qsizetype pass(QByteArrayView bytes)
    {
        if (m_verdict != Verdict::Pass)
            return 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            switch (m_state) {
            case State::Run:
                if (c == '<') {
                    m_state = State::Open;
                    m_run = 0;
                }
                break;
            case State::Open:
                m_state = c == '!' ? State::Bang : c == '?' ? State::Instruction : State::Run;
                break;
            case State::Bang:
                if (c != '-' && c != '[') {
                    m_verdict = Verdict::DocumentType;
                    return i;
                }
                m_state = c == '-' ? State::Comment : State::Cdata;
                break;
            case State::Comment:
                endsWith(c, '-', '-');
                break;
            case State::Cdata:
                endsWith(c, ']', ']');
                break;
            case State::Instruction:
                endsWith(c, '\0', '?');
                break;
            }
            m_before = m_last;
            m_last = c;
            if (++m_run > kLongestXmlRun) {
                m_verdict = Verdict::LongRun;
                return i;
            }
        }
        return bytes.size();
    }
    Verdict verdict() const { return m_verdict; }

private:
    enum class State
    {
        Run,
        Open,
        Bang,
        Comment,
        Cdata,
        Instruction
    };
    // A section ends at '>' after `first` (none for '\0') and `second`.
    void endsWith(char c, char first, char second)
    {
        if (c == '>' && m_last == second && (first == '\0' || m_before == first)) {
            m_state = State::Run;
            m_run = 0;
        }
    }

    State m_state = State::Run;
    qsizetype m_run = 0;
    char m_before = '\0';
    char m_last = '\0';
    Verdict m_verdict = Verdict::Pass;
};

// Notes the entity the reader could not resolve, which it then reports as an error of its own words.
class UndeclaredEntities : public QXmlStreamEntityResolver
{
public:
    QString resolveUndeclaredEntity(const QString& name) override
    {
        m_name = name;
        return QString();
    }
    QString m_name;
};

} // namespace

struct XmlPart::State
{
    State(QString name, ZipArchive::Member member) : part(std::move(name)), member(std::move(member)) {}

    QString part;
    ZipArchive::Member member;
    QXmlStreamReader xml;
    MarkupGuard guard;
    UndeclaredEntities entities;
    bool fed = false; // the whole member has gone to the reader
    int depth = 0;
    Stop stop = Stop::None;
    QString error;

    QXmlStreamReader::TokenType stopped(Stop why, QString said)
    {
        stop = why;
        error = QStringLiteral("the workbook's part %1 %2").arg(part, said);
        return QXmlStreamReader::Invalid;
    }
};

XmlPart::XmlPart(std::unique_ptr<State> state) : m_state(std::move(state))
{
    m_state->xml.setEntityResolver(&m_state->entities);
}

XmlPart::XmlPart(XmlPart&&) noexcept = default;
XmlPart::~XmlPart() = default;

Result<XmlPart> XmlPart::open(const ZipArchive& zip, const QString& part, qint64 cap)
{
    auto member = zip.member(part, cap);
    if (!member)
        return member.takeError();
    return XmlPart(std::make_unique<State>(part, std::move(member).value()));
}

QXmlStreamReader::TokenType XmlPart::next()
{
    State& s = *m_state;
    if (s.stop != Stop::None)
        return QXmlStreamReader::Invalid;
    for (;;) {
        const auto token = s.xml.readNext();
        if (token == QXmlStreamReader::StartElement && ++s.depth > kDeepestXml)
            return s.stopped(Stop::Damaged,
                             QStringLiteral("nests its elements more than %1 deep, deeper than any workbook")
                                 .arg(kDeepestXml));
        if (token == QXmlStreamReader::EndElement)
            --s.depth;
        if (token != QXmlStreamReader::Invalid)
            return token;
        if (s.xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && !s.fed) {
            switch (s.guard.verdict()) {
            case MarkupGuard::Verdict::Pass:
                break;
            case MarkupGuard::Verdict::LongRun:
                return s.stopped(Stop::LongRun,
                                 QStringLiteral("holds a run of more than %1 bytes without markup, longer "
                                                "than any cell a spreadsheet writes")
                                     .arg(kLongestXmlRun));
            case MarkupGuard::Verdict::DocumentType:
                return s.stopped(Stop::Damaged,
                                 QStringLiteral("holds a document type declaration, which no workbook has"));
            }
            const auto piece = s.member.next();
            if (!piece) {
                s.stop = Stop::Damaged;
                s.error = piece.error();
                return QXmlStreamReader::Invalid;
            }
            s.fed = piece->isEmpty();
            s.xml.addData(piece->first(s.guard.pass(*piece)).toByteArray());
            continue;
        }
        if (!s.entities.m_name.isEmpty())
            return s.stopped(
                Stop::UndeclaredEntity,
                QStringLiteral("holds the entity &%1;, which nothing declares").arg(s.entities.m_name));
        return s.stopped(Stop::Damaged, QStringLiteral("is no readable XML (line %1: %2)")
                                            .arg(s.xml.lineNumber())
                                            .arg(s.xml.errorString()));
    }
}

const QXmlStreamReader& XmlPart::xml() const
{
    return m_state->xml;
}

XmlPart::Stop XmlPart::stop() const
{
    return m_state->stop;
}

QString XmlPart::undeclaredEntity() const
{
    return m_state->entities.m_name;
}

QString XmlPart::error() const
{
    return m_state->error;
}

bool readElementText(XmlPart& part, ElementText& text, bool runs, qsizetype stopPast)
{
    int depth = 1;
    int phonetic = 0; // the depth of the phonetic guide the text is in, or 0
    int run = runs ? 0 : 1;
    while (depth > 0) {
        switch (part.next()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (runs && part.xml().name() == u"rPh" && phonetic == 0)
                phonetic = depth;
            else if (runs && part.xml().name() == u"t" && phonetic == 0 && run == 0)
                run = depth;
            break;
        case QXmlStreamReader::EndElement:
            if (depth == phonetic)
                phonetic = 0;
            if (runs && depth == run)
                run = 0;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (run > 0) {
                const QStringView chunk = part.xml().text();
                if (text.text.size() < text.kept)
                    text.text += chunk.left(text.kept - text.text.size());
                text.length += chunk.size();
                if (text.length > stopPast)
                    return true;
            }
            break;
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument:
            return false;
        default:
            break;
        }
    }
    return true;
}

bool skipElement(XmlPart& part)
{
    ElementText none;
    return readElementText(part, none, true, std::numeric_limits<qsizetype>::max());
}

} // namespace sb::sheet
