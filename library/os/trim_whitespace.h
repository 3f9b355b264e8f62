// Blank trimming of firmware texts (model names, serial numbers), shared by
// the back-ends and offered by the public API.
// Offers: trim_whitespace.
#ifndef KQ_LIBRARY_OS_TRIM_WHITESPACE_H_
#define KQ_LIBRARY_OS_TRIM_WHITESPACE_H_

/// Cuts blanks, tabs and line breaks from both ends in place. 1 for a null
/// text, else the number of characters removed.
int trim_whitespace(char* text);

#endif  // KQ_LIBRARY_OS_TRIM_WHITESPACE_H_
