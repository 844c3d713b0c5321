#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text of an element of a workbook's part, as its reader gathers it.
namespace sb::sheet {

// Text read from an element, of which only the first `kept` characters are held.
class ElementText
{
public:
    explicit ElementText(qsizetype kept = 0) : m_kept(kept) {}
    // Empty again, keeping the memory it had.
    void clear()
    {
        m_held.resize(0);
        m_length = 0;
    }
    void add(QByteArrayView utf8);
    // Every character read, counted as a QString counts them.
    qsizetype length() const { return m_length; }
    // The characters held.
    QString text() const;
    bool isEmpty() const { return m_length == 0; }

private:
    qsizetype m_kept;
    QByteArray m_held;
    qsizetype m_length = 0;
};

// Which text within an element is its value: all of it, or, for a rich text's runs, only the text
// of its <t> elements outside phonetic guides (<rPh>). Told of each element within it by depth,
// the element's own depth being `depth`.
class ValueText
{
public:
    ValueText() = default;
    ValueText(bool runs, int depth) : m_runs(runs), m_run(runs ? 0 : depth) {}
    void start(int depth, QByteArrayView name);
    void end(int depth);
    bool counts() const { return m_run > 0; }

private:
    bool m_runs = false;
    int m_phonetic = 0; // the depth of the phonetic guide the text is in, or 0
    int m_run = 0;      // the depth of the element whose text counts, or 0
};

} // namespace sb::sheet
