#include "format/text_field.h"

#include <algorithm>

namespace sb {

QString readTextField(QByteArrayView field, CodePage page)
{
    const qsizetype zero = field.indexOf('\0');
    return decodeText(zero < 0 ? field : field.first(zero), page);
}

Result<QByteArray, TextFieldError> encodeTextField(QStringView text, qsizetype width, CodePage page,
                                                   QStringView stored)
{
    if (text.contains(QChar(u'\0')))
        return TextFieldError{TextFieldError::Kind::ZeroCharacter, width, 0, {}};
    // Line breaks, tabs and the other control characters are bytes the page has, but no box can
    // type them and the game shows them as garbage: refused as the page's missing characters are.
    const auto control = std::find_if(text.begin(), text.end(),
                                      [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    if (control != text.end() && text != stored)
        return TextFieldError{
            TextFieldError::Kind::OutsideCodePage, width, 0,
            QStringLiteral(
                "the text holds the control character U+%1 at character %2, which a name cannot hold")
                .arg(QString::number(control->unicode(), 16).toUpper().rightJustified(4, u'0'))
                .arg(control - text.begin() + 1)};
    auto bytes = encodeText(text, page);
    // An accent typed or pasted as a letter and a combining mark (e and U+0301) is one character
    // of the page once composed. Text that fits as it is keeps its bytes (a page with combining
    // marks of its own stores them apart).
    if (!bytes) {
        const QString composed = text.toString().normalized(QString::NormalizationForm_C);
        if (composed != text)
            if (auto composedBytes = encodeText(composed, page))
                bytes = std::move(composedBytes);
    }
    if (!bytes)
        return TextFieldError{TextFieldError::Kind::OutsideCodePage, width, 0, bytes.error()};
    if (bytes->size() > width)
        return TextFieldError{TextFieldError::Kind::TooLong, width, bytes->size(), {}};
    QByteArray field = std::move(bytes).value();
    field.append(width - field.size(), '\0');
    return field;
}

QString textFieldReason(const TextFieldError& error, CodePage page)
{
    switch (error.kind) {
    case TextFieldError::Kind::ZeroCharacter:
        return QStringLiteral("does not accept a zero character");
    case TextFieldError::Kind::OutsideCodePage:
        return QStringLiteral("accepts only characters of the %1; %2")
            .arg(codePageName(page), error.codePageReason);
    case TextFieldError::Kind::TooLong:
        break;
    }
    return QStringLiteral("accepts at most %1 characters; the text has %2")
        .arg(error.width)
        .arg(error.length);
}

} // namespace sb
