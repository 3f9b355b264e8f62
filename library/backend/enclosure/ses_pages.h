// SES diagnostic pages: RECEIVE DIAGNOSTIC RESULTS and SEND DIAGNOSTIC,
// the configuration page parsed into the enclosure record, and the place
// of one element in the status page.
// Offers: ses_receive_diagnostic, ses_send_diagnostic,
// parse_ses_configuration_page (bytes only), parse_ses_configuration,
// fill_enclosure_record, enclosure_record_of, ses_map_element_id,
// ses_element_kind_of_id, ses_element_index, ses_locate_element,
// ses_count_elements, ses_page_element, ses_read_element.
#ifndef KQ_LIBRARY_BACKEND_ENCLOSURE_SES_PAGES_H_
#define KQ_LIBRARY_BACKEND_ENCLOSURE_SES_PAGES_H_

#include <cstdint>

#include "library/os/object_id.h"
#include "library/backend/enclosure/enclosure_record.h"

class KQ_R300BackendState;
struct KQ_LibraryContext;

/// Reads a page into `buffer` (2048 bytes, cleared first); a page of
/// another code is 0x7E.
int ses_receive_diagnostic(uint32_t lo, uint32_t hi, uint8_t page, uint8_t* buffer,
                           uint16_t allocation);
int ses_send_diagnostic(uint32_t lo, uint32_t hi, const uint8_t* page, uint16_t length);

/// Parses a configuration page of which `received` bytes arrived into
/// `entry` (target and LUN left as they are). Lengths and counts that do
/// not fit the page are 0x7E.
int parse_ses_configuration_page(const uint8_t* page, uint32_t received,
                                 KQ_ElementEntry* entry);
/// Reads page 1 of the LUN in ID byte 5 and parses it.
int parse_ses_configuration(uint32_t lo, uint32_t hi, KQ_ElementEntry* entry);
/// Clears and fills the enclosure's record; byte 5 of the ID gets the
/// last LUN filled. 1 filled, 0 not.
int fill_enclosure_record(KQ_R300BackendState* be, KQ_ObjectId* id, int luns);
/// The enclosure's record when it is valid, else null with 0x82.
KQ_EnclosureRecord* enclosure_record_of(KQ_R300BackendState* be, uint32_t lo, uint32_t hi);
/// Maps a new SES element ID to its LUN (byte 5) and number there (byte 3).
int ses_map_element_id(KQ_LibraryContext* context, KQ_ObjectId* element);

/// The record kind of an ID kind (enclosure IDs: the enclosure element).
KQ_ElementKind ses_element_kind_of_id(uint8_t id_kind);
/// Page-2 element index of element `number` of `kind` in the entry, or
/// -1 when the entry has no such element.
int ses_element_index(const KQ_ElementEntry& entry, KQ_ElementKind kind, uint32_t number);
/// The page-2 index of the element the ID names (0x82, 0x7F).
int ses_locate_element(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                       KQ_ElementKind kind, uint32_t* index);
/// Elements of a kind over all LUNs of the enclosure (0x82).
int ses_count_elements(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                       KQ_ElementKind kind, int32_t* sum);
/// The 4 bytes of element `index` of a page of which `received` bytes
/// arrived; null when the page is shorter.
uint8_t* ses_page_element(uint8_t* page, uint32_t received, uint32_t index);
/// Reads page 2 and the element's 4 status bytes (0x82, 0x7F).
int ses_read_element(KQ_R300BackendState* be, uint32_t lo, uint32_t hi,
                     KQ_ElementKind kind, uint8_t* status);

#endif  // KQ_LIBRARY_BACKEND_ENCLOSURE_SES_PAGES_H_
