#include "format/team_table.h"

#include "format/team_layout.h"

#include "format/code_page.h"
#include "format/little_endian.h"
#include "format/text_field.h"

#include <algorithm>
#include <variant>

namespace sb::team {

namespace {

constexpr CodePage kPage = CodePage::Ansi;

// The field's bytes, or which field refused the text and why.
std::variant<QByteArray, player::FieldError> encodeFor(std::string_view field, QStringView text, qint64 width)
{
    auto encoded = encodeTextField(text, width, kPage);
    if (encoded)
        return std::move(encoded.bytes);
    const TextFieldError& error = *encoded.error;
    switch (error.kind) {
    case TextFieldError::Kind::ZeroCharacter:
        return player::FieldError{field, QStringLiteral("does not accept a zero character; it takes up to %1 "
                                                        "characters of the ANSI code page")
                                             .arg(width)};
    case TextFieldError::Kind::OutsideCodePage:
        return player::FieldError{
            field,
            QStringLiteral("takes only characters of the ANSI code page: %1").arg(error.codePageReason)};
    case TextFieldError::Kind::TooLong:
        break;
    }
    return player::FieldError{
        field, QStringLiteral("takes at most %1 characters; the text has %2").arg(width).arg(error.length)};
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

player::EncodeOutcome changeName(QByteArray& bytes, qint64 nameOffset, QStringView name,
                                 QStringView shortName)
{
    using namespace layout;
    if (nameOffset < 0 || nameOffset + kRenameSpanSize > bytes.size())
        return player::FieldError{
            {},
            QStringLiteral("the team record at %1 does not lie within the %2 bytes of the "
                           "team working copy")
                .arg(nameOffset)
                .arg(bytes.size())};
    auto nameBytes = encodeFor(kTeamNameField, name, kNameSlotSize);
    if (auto* refused = std::get_if<player::FieldError>(&nameBytes))
        return *refused;
    auto shortBytes = encodeFor(kShortNameField, shortName, kShortNameSize);
    if (auto* refused = std::get_if<player::FieldError>(&shortBytes))
        return *refused;

    for (int slot : kWrittenNameSlots)
        putField(bytes, slotOffset(nameOffset, slot), std::get<QByteArray>(nameBytes));
    putField(bytes, nameOffset + kShortNameFieldAt, std::get<QByteArray>(shortBytes));
    return std::nullopt;
}

} // namespace sb::team
