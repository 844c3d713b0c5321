/*
 * Words the refusal of a value: the reason, the box it belongs to, then the start of the text
 * held, all handed to notWrittenText with the action.
 */
#include "documents/refused_message.h"

#include "format/quoted_text.h"
#include "wording/field_captions.h"
#include "wording/message_text.h"

namespace sb::player {

QString refusedMessage(const QString& action, const FieldError& error, const QString& caption,
                       const std::optional<QString>& held)
{
    const QString reason =
        error.reasonNaming(error.named.empty() ? QString() : sb::fieldCaption(error.named));
    // An error without a field belongs to no box, so the reason stands alone.
    QString message = error.field.empty() ? reason : QStringLiteral("the box \"%1\" %2").arg(caption, reason);
    // A long paste is quoted by its start and its length.
    if (held)
        message += QStringLiteral("; it holds \"%1\"").arg(quotedStart(*held));
    if (held && held->size() > kQuotedLength)
        message += QStringLiteral(" (%1 characters)").arg(held->size());
    return notWrittenText(action, message);
}

} // namespace sb::player
