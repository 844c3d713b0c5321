#include "documents/shown_record.h"

#include "format/player_layout.h"
#include "storage/working_copy.h"

namespace sb {

void ShownRecord::setSpan(QByteArray recordSpan)
{
    span = std::move(recordSpan);
    // Only whole spans are kept, so neither decoder fails.
    fields = player::decodePlayer(span).value();
    abilities = player::decodeAbilities(span).value();
}

namespace player {

Result<QByteArray> readShownRecord(const std::optional<ShownPlayer>& player)
{
    if (!player)
        return fail(kSelectPlayerFirst);
    // A name offset outside the table would address another record's bytes or the roster table.
    if (!layout::isPlayerNameOffset(player->nameOffset))
        return fail(QStringLiteral("%1 is not the name offset of a player record").arg(player->nameOffset));
    return WorkingCopy(player->workingCopyPath)
        .read(layout::spanStart(player->nameOffset), layout::kSpanLength);
}

} // namespace player

} // namespace sb
