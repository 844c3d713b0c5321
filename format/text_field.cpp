#include "format/text_field.h"

#include <algorithm>

namespace sb {

QString readTextField(QByteArrayView field, CodePage page)
{
    const qsizetype zero = field.indexOf('\0');
    return decodeText(zero < 0 ? field : field.first(zero), page);
}

EncodedTextField encodeTextField(QStringView text, qsizetype width, CodePage page)
{
    if (text.contains(QChar(u'\0')))
        return {{}, TextFieldError{TextFieldError::Kind::ZeroCharacter, width, 0, {}}};
    // Line breaks, tabs and the other control characters are bytes the page has, but no box can
    // type them and the game shows them as garbage: refused as the page's missing characters are.
    const auto control = std::find_if(text.begin(), text.end(),
                                      [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    if (control != text.end())
        return {
            {},
            TextFieldError{TextFieldError::Kind::OutsideCodePage, width, 0,
                           QStringLiteral("the text holds the control character U+%1 at character %2, "
                                          "which a name cannot hold")
                               .arg(QString::number(control->unicode(), 16).toUpper().rightJustified(4, u'0'))
                               .arg(control - text.begin() + 1)}};
    auto bytes = encodeText(text, page);
    if (!bytes)
        return {{}, TextFieldError{TextFieldError::Kind::OutsideCodePage, width, 0, bytes.error()}};
    if (bytes->size() > width)
        return {{}, TextFieldError{TextFieldError::Kind::TooLong, width, bytes->size(), {}}};
    QByteArray field = std::move(bytes).value();
    field.append(width - field.size(), '\0');
    return {std::move(field), std::nullopt};
}

QString describeTextFieldError(const TextFieldError& error)
{
    switch (error.kind) {
    case TextFieldError::Kind::ZeroCharacter:
        return QStringLiteral("the text holds a zero character, which would end it early");
    case TextFieldError::Kind::OutsideCodePage:
        return error.codePageReason;
    case TextFieldError::Kind::TooLong:
        break;
    }
    return QStringLiteral("the text has %1 characters; the field holds at most %2")
        .arg(error.length)
        .arg(error.width);
}

Result<void> writeTextField(QByteArray& buffer, qsizetype offset, qsizetype width, QStringView text,
                            CodePage page)
{
    if (offset < 0 || width < 0 || offset > buffer.size() || width > buffer.size() - offset)
        return fail(QStringLiteral("the field of %1 bytes at %2 does not lie within the %3 bytes held")
                        .arg(width)
                        .arg(offset)
                        .arg(buffer.size()));
    const auto field = encodeTextField(text, width, page);
    if (!field)
        return fail(describeTextFieldError(*field.error));
    std::copy(field.bytes.cbegin(), field.bytes.cend(), buffer.begin() + offset);
    return {};
}

} // namespace sb
