#pragma once

class QAbstractItemView;

namespace sb {

// Two lists shown side by side as the columns of one: `lead` keeps the scroll bar, `follower`
// none, and whatever scrolls either (wheel, scroll bar, keys, a selection scrolled into view)
// scrolls the other to the same row.
void scrollTogether(QAbstractItemView* lead, QAbstractItemView* follower);

} // namespace sb
