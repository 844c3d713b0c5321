#pragma once

#include <QIcon>

namespace sb {

// squadbench's icon at every size it was rendered at, for the windows' title bars and task bars.
QIcon applicationIcon();

} // namespace sb
