#pragma once

#include "format/code_page.h"
#include "format/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace sb {

// A fixed-width text: the bytes before the first zero byte, or the whole field when it has none.
QString readTextField(QByteArrayView field, CodePage page);

// Why a text does not fit its field, with what callers need to word it for their box.
struct TextFieldError
{
    enum class Kind
    {
        ZeroCharacter,   // would end the text early when it is read back
        OutsideCodePage, // `codePageReason` names the first character the page lacks
        TooLong          // `length` bytes do not fit `width`
    };
    Kind kind;
    qsizetype width = 0;
    qsizetype length = 0;
    QString codePageReason;
};

// The text's bytes, then zero bytes to the end of the field: exactly `width` bytes. Fails when the
// text has a zero character, has a character the code page lacks, or is longer than the field;
// the checks run in that order. A control character counts as one the page lacks, unless the text
// is `stored`, the field's text as read: what the file already holds is written back unchanged.
Result<QByteArray, TextFieldError> encodeTextField(QStringView text, qsizetype width, CodePage page,
                                                   QStringView stored = {});

// What a text field accepts, said the same way for every field of every file: "accepts at most 15
// characters; the text has 20". `page` is the page the text was encoded in.
QString textFieldReason(const TextFieldError& error, CodePage page);

} // namespace sb
