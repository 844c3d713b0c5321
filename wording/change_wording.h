#pragma once

#include "format/quoted_text.h"

#include <QString>

namespace sb {

// A changed field for a person, with one arrow: "Age 23 → 24". The values come worded already.
inline QString changeWording(const QString& caption, const QString& before, const QString& after)
{
    return QStringLiteral("%1 %2 → %3").arg(caption, before, after);
}

// A name as a change shows it: quoted, so that blanks at its ends stay visible, and on one line.
// Numbers and words go unquoted.
inline QString quotedName(const QString& name)
{
    return QStringLiteral("\"%1\"").arg(withControlPictures(name));
}

} // namespace sb
