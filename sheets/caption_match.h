#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Whether a caption of a sheet's header is a known one mistyped.
namespace sb::sheet {

// The known caption that `caption` differs from only by letter case, blanks or a slip of at most
// two letters ("Atack", "hair ", "Wieght"), or none. Short captions allow fewer slips, so that a
// column of the user's own ("Note") is not taken for one of them ("Foot").
std::optional<QString> resembledCaption(const QString& caption, const QStringList& known);

} // namespace sb::sheet
