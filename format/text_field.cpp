#include "format/text_field.h"

#include <algorithm>

namespace sb {

QString readTextField(QByteArrayView field, CodePage page)
{
    const qsizetype zero = field.indexOf('\0');
    return decodeText(zero < 0 ? field : field.first(zero), page);
}

Result<QByteArray> encodeTextField(QStringView text, qsizetype width, CodePage page)
{
    if (text.contains(QChar(u'\0')))
        return fail(QStringLiteral("the text holds a zero character, which would end it early"));
    auto bytes = encodeText(text, page);
    if (!bytes)
        return bytes.takeError();
    if (bytes->size() > width)
        return fail(QStringLiteral("the text has %1 characters; the field holds at most %2")
                        .arg(bytes->size())
                        .arg(width));
    QByteArray field = std::move(bytes).value();
    field.append(width - field.size(), '\0');
    return field;
}

Result<void> writeTextField(QByteArray& buffer, qsizetype offset, qsizetype width, QStringView text,
                            CodePage page)
{
    if (offset < 0 || width < 0 || offset > buffer.size() || width > buffer.size() - offset)
        return fail(QStringLiteral("the field of %1 bytes at %2 does not lie within the %3 bytes held")
                        .arg(width)
                        .arg(offset)
                        .arg(buffer.size()));
    auto field = encodeTextField(text, width, page);
    if (!field)
        return field.takeError();
    std::copy(field->cbegin(), field->cend(), buffer.begin() + offset);
    return {};
}

} // namespace sb
