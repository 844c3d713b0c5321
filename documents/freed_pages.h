#pragma once

namespace sb {

// Hands the pages the allocator holds free back to the system. After Load, the pages the whole
// working copy was read into stay with the process otherwise, though nothing uses them.
void returnFreedPages();

} // namespace sb
