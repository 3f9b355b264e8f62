// Identity of an enclosure: logical ID, vendor, product, revision, serial
// number and the SES help text.
// Offers: r300_get_enclosure_logical_id, r300_get_enclosure_vendor,
// r300_get_enclosure_product_id, r300_get_enclosure_product_revision,
// r300_get_enclosure_serial_number, r300_get_enclosure_help_text.
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_IDENTITY_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_IDENTITY_H_

#include <cstdint>

class KQ_R300BackendState;

/// 8 bytes; SES only (0x02).
int r300_get_enclosure_logical_id(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                  uint8_t* out);
/// 8, 16 and 4 characters and a NUL (buffers of 9, 17 and 5 bytes): SES
/// from the record, SAF-TE from the INQUIRY data.
int r300_get_enclosure_vendor(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out);
int r300_get_enclosure_product_id(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out);
int r300_get_enclosure_product_revision(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                        char* out);
/// Up to 128 bytes and the length; SES only (0x02).
int r300_get_enclosure_serial_number(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                                     uint8_t* out, uint32_t* length);
/// The text of page 3 into `out` of `*size` bytes; a smaller buffer gets
/// the text's length in `*size` and 0x74. SES only (0x02).
int r300_get_enclosure_help_text(KQ_R300BackendState* be, uint32_t lo, uint32_t hi, char* out,
                                 uint32_t* size);

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_ENCLOSURE_IDENTITY_H_
