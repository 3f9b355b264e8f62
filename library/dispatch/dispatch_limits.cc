#include "library/dispatch/dispatch_limits.h"

#include "library/backend/r100/r100_controller.h"
#include "library/backend/r300/r300_attributes.h"
#include "library/dispatch/dispatch_route.h"
#include "library/os/device_manager.h"

namespace {

int MaxGetter(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi, uint32_t* out,
              int (*r400)(const KQ_R300BackendState*, uint32_t, uint32_t, uint32_t*)) {
  switch (lookup_controller_family(context, id_lo, id_hi)) {
    case kFamilyR100:
      return r100_get_controller_port_count(&KQ_R100Backend, id_lo, id_hi, out);
    case kFamilyR300:
    case kFamilyR355VA:
      return r300_get_controller_port_count(&KQ_R300Backend, id_lo, id_hi, out);
    case kFamilyR400:
      return r400(&KQ_R300Backend, id_lo, id_hi, out);
    default:
      return -1;
  }
}

}  // namespace

int dispatch_get_controller_max_units_supported(KQ_LibraryContext* context, uint32_t id_lo,
                                                uint32_t id_hi, uint32_t* out) {
  return MaxGetter(context, id_lo, id_hi, out, r300_get_controller_max_units_supported);
}

int dispatch_get_controller_max_active_units(KQ_LibraryContext* context, uint32_t id_lo,
                                             uint32_t id_hi, uint32_t* out) {
  return MaxGetter(context, id_lo, id_hi, out, r300_get_controller_max_active_units);
}

int dispatch_get_controller_max_drives_per_unit(KQ_LibraryContext* context, uint32_t id_lo,
                                                uint32_t id_hi, uint32_t* out) {
  return MaxGetter(context, id_lo, id_hi, out, r300_get_controller_max_drives_per_unit);
}

int dispatch_get_controller_feature_flags(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, uint8_t* flags) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kD, r300_get_controller_feature_flags,
                       flags);
}

int dispatch_get_controller_sata_link_limit(KQ_LibraryContext* context, uint32_t id_lo,
                                            uint32_t id_hi, uint8_t* limit) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF,
                       r300_get_controller_sata_link_limit, limit);
}

int dispatch_set_controller_sata_link_limit(KQ_LibraryContext* context, uint32_t id_lo,
                                            uint32_t id_hi, uint32_t limit) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF,
                       r300_set_controller_sata_link_limit, static_cast<uint8_t>(limit));
}

int dispatch_get_controller_sas_link_limit(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint8_t* limit) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF,
                       r300_get_controller_sas_link_limit, limit);
}

int dispatch_set_controller_sas_link_limit(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint32_t limit) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF,
                       r300_set_controller_sas_link_limit, static_cast<uint8_t>(limit));
}

int dispatch_get_controller_phy_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      uint32_t* count) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF, r300_get_controller_phy_count,
                       count);
}

int dispatch_get_drive_interface_type(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      uint8_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_get_drive_interface_type,
                       out);
}

int dispatch_get_drive_port_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                  uint32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_get_drive_port_count, out);
}

int dispatch_get_drive_connection_count(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_get_drive_connection_count,
                       out);
}

int dispatch_get_drive_reallocated_sectors(KQ_LibraryContext* context, uint32_t id_lo,
                                           uint32_t id_hi, uint32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE,
                       r300_get_drive_reallocated_sectors, out);
}

int dispatch_get_drive_power_on_hours(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                      uint32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_get_drive_power_on_hours,
                       out);
}

int dispatch_get_drive_temperature(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                   int32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_get_drive_temperature, out);
}

int dispatch_get_drive_spindle_speed(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                     uint32_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_get_drive_spindle_speed,
                       out);
}

int dispatch_get_drive_wwn(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                           uint8_t* out) {
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF, r300_get_drive_wwn, out);
}

int dispatch_get_phy_sas_address(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                 uint8_t* out) {
  if (!check_kind(id_lo, KQ_KindCheck::kPhy)) return -1;
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF, r300_get_phy_sas_address, out);
}

int dispatch_get_phy_device_type(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                 uint8_t* out) {
  if (!check_kind(id_lo, KQ_KindCheck::kPhy)) return -1;
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kE, r300_get_phy_device_type, out);
}

int dispatch_get_phy_link_speed_supported(KQ_LibraryContext* context, uint32_t id_lo,
                                          uint32_t id_hi, uint8_t* out) {
  if (!check_kind(id_lo, KQ_KindCheck::kPhy)) return -1;
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF, r300_get_phy_link_speed_supported,
                       out);
}

int dispatch_get_phy_link_speed(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                uint8_t* out) {
  if (!check_kind(id_lo, KQ_KindCheck::kPhy)) return -1;
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF, r300_get_phy_link_speed, out);
}

int dispatch_get_phy_link_speed_control(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint8_t* out) {
  if (!check_kind(id_lo, KQ_KindCheck::kPhy)) return -1;
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF, r300_get_phy_link_speed_control,
                       out);
}

int dispatch_set_phy_link_speed_control(KQ_LibraryContext* context, uint32_t id_lo, uint32_t id_hi,
                                        uint32_t speed) {
  if (!check_kind(id_lo, KQ_KindCheck::kPhy)) return -1;
  return dispatch_r300(context, id_lo, id_hi, KQ_FamilyClass::kF, r300_set_phy_link_speed_control,
                       static_cast<uint8_t>(speed));
}
