#include "documents/shown_record.h"

#include "documents/field_captions.h"
#include "format/quoted_text.h"
#include "format/working_copy.h"

namespace sb::player {

namespace {

sb::Error withAction(const QString& action, const sb::Error& error)
{
    return sb::fail(QStringLiteral("%1: %2").arg(action, error.message));
}

} // namespace

sb::Result<QByteArray> readShownRecord(const std::optional<ShownPlayer>& player, const QString& action)
{
    if (!player)
        return sb::fail(
            QStringLiteral("%1: select a player in the list first; nothing was written.").arg(action));
    // A name offset outside the table would address another record's bytes or the roster table.
    if (!layout::isPlayerNameOffset(player->nameOffset))
        return sb::fail(
            QStringLiteral("%1: %2 is not the name offset of a player record; nothing was written.")
                .arg(action)
                .arg(player->nameOffset));
    auto span = sb::WorkingCopy(player->workingCopyPath)
                    .read(layout::spanStart(player->nameOffset), layout::kSpanLength);
    if (!span)
        return withAction(action, span.takeError());
    return span;
}

QString refusedMessage(const QString& action, const FieldError& error, const QString& caption,
                       const std::optional<QString>& held)
{
    QString message = action + QStringLiteral(": ");
    const QString reason =
        error.reasonNaming(error.named.empty() ? QString() : sb::fieldCaption(error.named));
    if (error.field.empty())
        message += reason;
    else
        message += QStringLiteral("the box \"%1\" %2").arg(caption, reason);
    // A long paste is quoted by its start and its length.
    if (held)
        message += QStringLiteral("; it holds \"%1\"").arg(quotedStart(*held));
    if (held && held->size() > kQuotedLength)
        message += QStringLiteral(" (%1 characters)").arg(held->size());
    return message + QStringLiteral(". Nothing was written.");
}

} // namespace sb::player
