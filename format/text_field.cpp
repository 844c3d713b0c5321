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
    if (!bytes)
        return TextFieldError{TextFieldError::Kind::OutsideCodePage, width, 0, bytes.error()};
    if (bytes->size() > width)
        return TextFieldError{TextFieldError::Kind::TooLong, width, bytes->size(), {}};
    QByteArray field = std::move(bytes).value();
    field.append(width - field.size(), '\0');
    return field;
}

} // namespace sb
