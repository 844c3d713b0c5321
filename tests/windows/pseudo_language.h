#pragma once

// A language no one speaks, for the tests: every text a third longer and more, with accents, so
// that a control without room to spare shows it. Never shipped.
#include <QTranslator>

namespace sbtest {

// "&Load" becomes "&Lóáð~~": each letter with an accent, then "~" until the text is 40% longer.
// Placeholders ("%1", "%n"), mnemonics ("&"), tags and the "[*]" of a window title stay as they are.
inline QString pseudoText(const QString& source)
{
    static const QString plain = QStringLiteral("aeiouyAEIOUYcnsz");
    static const QString accented = QStringLiteral("áéíóúýÁÉÍÓÚÝçñšž");
    QString text;
    bool inTag = false;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == u'<')
            inTag = true;
        if (c == u'>')
            inTag = false;
        const bool placeholder = i > 0 && source.at(i - 1) == u'%';
        const qsizetype at = plain.indexOf(c);
        text += inTag || placeholder || at < 0 ? c : accented.at(at);
    }
    const qsizetype added = (source.size() * 4 + 9) / 10;
    const QString padding(added, u'~');
    if (text.endsWith(QLatin1String("[*]")))
        return text.chopped(3) + padding + QStringLiteral("[*]");
    return text + padding;
}

class PseudoTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (!sourceText || !*sourceText)
            return {};
        return pseudoText(QString::fromUtf8(sourceText));
    }

    bool isEmpty() const override { return false; }
};

} // namespace sbtest
