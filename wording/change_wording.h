#pragma once

#include "format/quoted_text.h"

#include <QString>

namespace sb {

// A value before and after, with the one arrow: "23 → 24". The values come worded already.
inline QString arrowed(const QString& before, const QString& after)
{
    return QStringLiteral("%1 → %2").arg(before, after);
}

// A changed field for a person: "Age 23 → 24".
inline QString changeWording(const QString& caption, const QString& before, const QString& after)
{
    return QStringLiteral("%1 %2").arg(caption, arrowed(before, after));
}

// A name as a change shows it: quoted, so that blanks at its ends stay visible, and on one line.
// Numbers and words go unquoted.
inline QString quotedName(const QString& name)
{
    return QStringLiteral("\"%1\"").arg(withControlPictures(name));
}

} // namespace sb
