#pragma once

#include "format/field_change.h"

#include <QByteArrayView>

#include <string_view>

namespace sb::player {

// The identifiers of the fields a change names that no refusal does.
inline constexpr std::string_view kFootField = "foot";
inline constexpr std::string_view kFaceLinkField = "face_link";

// Every field the user sees that differs between two spans of one record, in the order of the
// details view, the ability panel and the face frame: the details, the ratings, each flag once
// ("on" or "off"), face, hair and the face link. None when either span is shorter than a record.
FieldChanges playerChanges(QByteArrayView before, QByteArrayView after);

} // namespace sb::player
