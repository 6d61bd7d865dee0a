/*
 * Prints a message and aborts when an empty Ref is dereferenced.
 */
#include "platform/engine/ref.h"

#include <cstdio>
#include <cstdlib>

namespace drovik {

void AbortOnEmptyRef() {
  std::fputs("drovik: an empty reference was followed\n", stderr);
  std::abort();
}

}  // namespace drovik
