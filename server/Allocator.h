#pragma once

namespace ddzserver {

// Sets the C library's allocator up for a server that clients can make hold much for a while: what
// they made it hold goes back to the system once they are gone. It sets process-wide settings, so the
// program calls it first thing, before any thread; code that only runs a server in its process (the
// tests) leaves the allocator as it is.
void keepMemoryReturnable();

}  // namespace ddzserver
