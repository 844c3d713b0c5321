#include "documents/shown_record.h"

#include "format/quoted_text.h"
#include "format/working_copy.h"
#include "wording/field_captions.h"
#include "wording/message_text.h"

namespace sb::player {

sb::Result<QByteArray> readShownRecord(const std::optional<ShownPlayer>& player)
{
    if (!player)
        return sb::fail(kSelectPlayerFirst);
    // A name offset outside the table would address another record's bytes or the roster table.
    if (!layout::isPlayerNameOffset(player->nameOffset))
        return sb::fail(
            QStringLiteral("%1 is not the name offset of a player record").arg(player->nameOffset));
    return sb::WorkingCopy(player->workingCopyPath)
        .read(layout::spanStart(player->nameOffset), layout::kSpanLength);
}

QString refusedMessage(const QString& action, const FieldError& error, const QString& caption,
                       const std::optional<QString>& held)
{
    const QString reason =
        error.reasonNaming(error.named.empty() ? QString() : sb::fieldCaption(error.named));
    QString message = error.field.empty() ? reason : QStringLiteral("the box \"%1\" %2").arg(caption, reason);
    // A long paste is quoted by its start and its length.
    if (held)
        message += QStringLiteral("; it holds \"%1\"").arg(quotedStart(*held));
    if (held && held->size() > kQuotedLength)
        message += QStringLiteral(" (%1 characters)").arg(held->size());
    return notWrittenText(action, message);
}

} // namespace sb::player
