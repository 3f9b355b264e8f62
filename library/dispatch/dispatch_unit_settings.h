// Dispatchers of the unit settings, unit drive and drive link reads.
#ifndef KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_SETTINGS_H_
#define KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_SETTINGS_H_

#include <cstdint>

#include "library/os/kq_controller_io_stat.h"
#include "library/os/object_id.h"

struct KQ_LibraryContext;

int dispatch_get_unit_auto_verify(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                  uint8_t* out);
int dispatch_get_unit_ignore_ecc(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                 uint8_t* out);
int dispatch_get_unit_name(KQ_LibraryContext* c, uint32_t lo, uint32_t hi, char* out);
int dispatch_get_unit_serial_number(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                    char* out);
int dispatch_get_unit_stripe_size(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                  int32_t* out);
int dispatch_get_unit_drive_list(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                 KQ_ObjectIdList* out);
int dispatch_get_drive_unit_id(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                               KQ_ObjectId* out);
int dispatch_get_drive_ncq_supported(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                     uint8_t* out);
int dispatch_get_drive_ncq_enabled(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                   uint8_t* out);
int dispatch_get_drive_link_speed_supported(KQ_LibraryContext* c, uint32_t lo,
                                            uint32_t hi, uint8_t* out);
int dispatch_get_drive_link_speed(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                  uint8_t* out);
int dispatch_get_port_phy(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                          KQ_ObjectId* out);
int dispatch_get_port_slot(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                           KQ_ObjectId* out);
/// The controller's own I/O count; families 6 and 8.
int dispatch_get_controller_io_count(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                     uint16_t* out);
int dispatch_get_controller_iostat(KQ_LibraryContext* c, uint32_t lo, uint32_t hi,
                                   KQ_ControllerIoStat* out);
int dispatch_get_controller_port_io_counts(KQ_LibraryContext* c, uint32_t lo,
                                           uint32_t hi, uint16_t* out);

#endif  // KQ_LIBRARY_DISPATCH_DISPATCH_UNIT_SETTINGS_H_
