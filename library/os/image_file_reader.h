// Reads a firmware image file for the library.
// Offers: KQ_ImageFile, read_image_file().
#ifndef KQ_LIBRARY_OS_IMAGE_FILE_READER_H_
#define KQ_LIBRARY_OS_IMAGE_FILE_READER_H_

#include <cstdint>
#include <vector>

/// What read_image_file found: the file's size and the bytes read.
struct KQ_ImageFile {
  uint32_t size = 0;
  std::vector<uint8_t> bytes;
};

/// Opens the file once and takes its size from the open descriptor, so the
/// bytes read belong to the file whose size was checked. A regular file of
/// 1 to kFirmwareImageMaxSize bytes is accepted; `first` > 0 reads only that
/// many bytes (the header) and then also refuses a shorter file; 0 reads it
/// whole. Failures are recorded: an operating-system error for open, status
/// and read (EISDIR for a directory), library error 0x66 for a file of any
/// other kind, an empty, too short or too big file, and a file that ends
/// before its size was read. 0 or -1.
int read_image_file(const char* path, uint32_t first, KQ_ImageFile* out);

#endif  // KQ_LIBRARY_OS_IMAGE_FILE_READER_H_
