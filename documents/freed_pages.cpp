#include "documents/freed_pages.h"

#include <cstdlib> // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sb {

void returnFreedPages()
{
    // glibc keeps freed heap pages for later allocations until asked; other C libraries have no
    // such call.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace sb
