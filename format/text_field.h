#pragma once

#include "format/code_page.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sb {

// A fixed-width text: the bytes before the first zero byte, or the whole field when it has none.
QString readTextField(QByteArrayView field, CodePage page);

// Exactly `width` bytes: the text's bytes, then zero bytes to the end of the field. Fails when
// the text is too long, has a character the code page lacks, or has a zero character (which
// would cut the text short when it is read back).
Result<QByteArray> encodeTextField(QStringView text, qsizetype width, CodePage page);

// Writes encodeTextField() into buffer[offset, offset + width); nothing outside the field.
// Fails, writing nothing, when the text cannot be encoded or the field is not inside the buffer.
Result<void> writeTextField(QByteArray& buffer, qsizetype offset, qsizetype width, QStringView text,
                            CodePage page);

} // namespace sb
