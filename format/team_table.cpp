#include "format/team_table.h"

#include "format/team_layout.h"

#include "format/code_page.h"
#include "format/little_endian.h"
#include "format/text_field.h"

#include <algorithm>

namespace sb::team {

namespace {

constexpr CodePage kPage = CodePage::Ansi;

const QString kNameBox = QStringLiteral("Team Name:");
const QString kShortNameBox = QStringLiteral("Short Name:");

// The field's bytes, or an error naming the box and what it takes.
Result<QByteArray> encodeFor(const QString& box, QStringView text, qint64 width)
{
    auto field = encodeTextField(text, width, kPage);
    if (field)
        return std::move(field.bytes);
    const TextFieldError& error = *field.error;
    switch (error.kind) {
    case TextFieldError::Kind::ZeroCharacter:
        return fail(QStringLiteral("%1 the text holds a zero character; the box takes up to %2 characters "
                                   "of the ANSI code page, none of them zero.")
                        .arg(box)
                        .arg(width));
    case TextFieldError::Kind::OutsideCodePage:
        return fail(QStringLiteral("%1 %2; the box takes up to %3 characters of that code page.")
                        .arg(box, error.codePageReason)
                        .arg(width));
    case TextFieldError::Kind::TooLong:
        break;
    }
    return fail(QStringLiteral("%1 the text has %2 characters; the box takes at most %3.")
                    .arg(box)
                    .arg(error.length)
                    .arg(width));
}

// The bytes are the whole field, zero bytes included.
void putField(QByteArray& bytes, qint64 at, const QByteArray& field)
{
    std::copy(field.cbegin(), field.cend(), bytes.begin() + at);
}

} // namespace

Result<TeamLists> loadTeamLists(QByteArrayView teamFile)
{
    using namespace layout;
    if (teamFile.size() < kLoaderReadEnd)
        return fail(QStringLiteral("the team working copy has %1 bytes; its team and short-name tables "
                                   "need at least %2.")
                        .arg(teamFile.size())
                        .arg(kLoaderReadEnd));

    TeamLists lists;
    lists.teams.reserve(kTeamCount);
    for (qint64 j = 0; j < kTeamCount; ++j) {
        const qint64 n = nameOffset(j);
        const QByteArrayView slot0 = teamFile.sliced(n, kNameSlotSize);
        if (slot0.startsWith(QByteArrayView(kDummyTeamPrefix)))
            continue;
        lists.teams.append({readTextField(slot0, kPage), n});
    }

    lists.shortNames.reserve(kShortNameEntryCount);
    for (qint64 i = 0; i < kShortNameEntryCount; ++i) {
        const qint64 s = shortNameEntryOffset(i);
        const QByteArrayView shortName = teamFile.sliced(s + kShortNameAt, kShortNameSize);
        if (shortName == QByteArrayView(kDummyShortName))
            continue;
        lists.shortNames.append({readTextField(shortName, kPage), le::i16(teamFile, s + kTeamIdAt)});
    }
    return lists;
}

Result<void> changeName(QByteArray& bytes, qint64 nameOffset, QStringView name, QStringView shortName)
{
    using namespace layout;
    if (nameOffset < 0 || nameOffset + kRenameSpanSize > bytes.size())
        return fail(QStringLiteral("the team record at %1 does not lie within the %2 bytes of the team "
                                   "working copy.")
                        .arg(nameOffset)
                        .arg(bytes.size()));
    const auto nameBytes = encodeFor(kNameBox, name, kNameSlotSize);
    if (!nameBytes)
        return nameBytes.takeError();
    const auto shortBytes = encodeFor(kShortNameBox, shortName, kShortNameSize);
    if (!shortBytes)
        return shortBytes.takeError();

    for (int slot : kWrittenNameSlots)
        putField(bytes, slotOffset(nameOffset, slot), *nameBytes);
    putField(bytes, nameOffset + kShortNameFieldAt, *shortBytes);
    return {};
}

} // namespace sb::team
