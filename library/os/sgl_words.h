// Scatter-gather entry size of the commands that carry data.
// Offers: sgl_words().
#ifndef KQ_LIBRARY_OS_SGL_WORDS_H_
#define KQ_LIBRARY_OS_SGL_WORDS_H_

/// 3 words on a 64-bit kernel ("x86_64" or "ppc64"), else 2; uname is
/// asked once per process.
int sgl_words();

#endif  // KQ_LIBRARY_OS_SGL_WORDS_H_
