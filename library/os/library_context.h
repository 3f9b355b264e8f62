// The library context handed to every dispatcher and driver wrapper.
// Offers: KQ_LibraryContext (opaque), library_context().
// Kept at the bottom layer so that every layer down to the transport can
// pass it on without reaching up into the public API.
#ifndef KQ_LIBRARY_OS_LIBRARY_CONTEXT_H_
#define KQ_LIBRARY_OS_LIBRARY_CONTEXT_H_

/// The one context of the library. Dispatchers and wrappers receive it
/// first and pass it on; none of them reads it.
struct KQ_LibraryContext {
  int reserved;
};

/// The process-wide context that the public entry points pass down.
KQ_LibraryContext* library_context();

#endif  // KQ_LIBRARY_OS_LIBRARY_CONTEXT_H_
