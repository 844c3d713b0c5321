#include "sheets/element_text.h"

#include "sheets/xml_part.h"

namespace sb::sheet {

namespace {

// A UTF-8 text's length in UTF-16 units: one for each character, two for those past U+FFFF.
qsizetype utf16Length(QByteArrayView utf8)
{
    qsizetype units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        units += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    }
    return units;
}

} // namespace

void ElementText::add(QByteArrayView utf8)
{
    const qsizetype units = utf16Length(utf8);
    if (m_length < m_kept) {
        if (m_length + units <= m_kept) {
            m_held += utf8;
        } else {
            // Enough whole characters for the rest of what is kept; text() cuts it to the unit.
            qsizetype end = 0;
            for (qsizetype wanted = m_kept - m_length; end < utf8.size() && wanted > 0; ++end) {
                const auto byte = static_cast<unsigned char>(utf8[end]);
                wanted -= ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
            }
            while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
                ++end;
            m_held += utf8.first(end);
        }
    }
    m_length += units;
}

QString ElementText::text() const
{
    QString text = QString::fromUtf8(m_held);
    if (text.size() > m_kept)
        text.truncate(m_kept);
    return text;
}

void ValueText::start(int depth, QByteArrayView name)
{
    if (!m_runs || m_phonetic != 0)
        return;
    if (sameName(name, "rPh"))
        m_phonetic = depth;
    else if (sameName(name, "t") && m_run == 0)
        m_run = depth;
}

void ValueText::end(int depth)
{
    if (depth == m_phonetic)
        m_phonetic = 0;
    if (m_runs && depth == m_run)
        m_run = 0;
}

} // namespace sb::sheet
