/*
 * Builds SES diagnostic pages from an enclosure's elements and applies a control page to them.
 * SesLayout sets the grouping for one LUN, and the configuration, status and control code all
 * follow it, so an element has the same offset in a control page as in the status page. Control
 * changes go into the elements' status bytes, which the next status page reports.
 */
#include "sim/emu_ses_pages.h"

#include <cstring>
#include <string>

namespace {

constexpr int kPowerSupply = 0x02;
constexpr int kCooling = 0x03;
constexpr int kAlarm = 0x06;

void PutText(Bytes* b, size_t at, const std::string& text, size_t n) {
  for (size_t i = 0; i < n; ++i) (*b)[at + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

// Call this once the page is complete, since the length comes from its size without the four
// header bytes. Page 0 without help text has 7 bytes, so the field is 3. A bias cannot push the
// field outside 0 to 0xFFFF.
void PutLength(Bytes* page, int bias) {
  const int length = static_cast<int>(page->size()) - 4 + bias;
  const uint32_t field = length < 0 ? 0 : (length > 0xFFFF ? 0xFFFF : static_cast<uint32_t>(length));
  (*page)[2] = static_cast<uint8_t>(field >> 8);
  (*page)[3] = static_cast<uint8_t>(field);
}

Bytes LogicalId(const std::string& hex) {
  Bytes id;
  // A text that is not hex becomes all zeros, and the result is cut or zero-filled to the 8 bytes
  // the descriptor copies.
  if (!emu_bytes::FromHex(hex, &id)) id.clear();
  id.resize(8, 0);
  return id;
}

}  // namespace

std::vector<SesGroup> SesLayout(const EmuEnclosure& e, int lun) {
  std::vector<SesGroup> groups;
  for (size_t i = 0; i < e.elements.size(); ++i) {
    // Elements of other LUNs are skipped without ending a group. Types 1, 1, 3, 1 on one LUN give
    // three groups of 2, 1 and 1.
    if (e.elements[i].lun != lun) continue;
    if (groups.empty() || groups.back().type != e.elements[i].type) {
      groups.push_back(SesGroup{e.elements[i].type, {}});
    }
    groups.back().elements.push_back(i);
  }
  return groups;
}

bool SesPage(const EmuEnclosure& e, int lun, int page, Bytes* out) {
  const std::vector<SesGroup> groups = SesLayout(e, lun);
  Bytes b(4, 0);
  b[0] = static_cast<uint8_t>(page);
  switch (page) {
    case 0:
      b.insert(b.end(), {0x00, 0x01, 0x02});
      if (!e.help_text.empty()) b.push_back(0x03);
      PutLength(&b, 0);
      break;
    case 1: {
      b.resize(8 + 40, 0);  // generation code, then the enclosure descriptor
      b[8] = 0x11;          // one services process, this one
      b[10] = static_cast<uint8_t>(groups.size());
      // The descriptor's length leaves out its own first four bytes: 40 - 4.
      b[11] = 36;
      Bytes id = LogicalId(e.logical_id);
      std::memcpy(b.data() + 12, id.data(), 8);
      PutText(&b, 20, e.vendor, 8);
      PutText(&b, 28, e.product, 16);
      PutText(&b, 44, e.revision, 4);
      for (const SesGroup& g : groups) {
        // The bias alters only the count announced here, not the elements sent in page 2; 2
        // elements with a bias of 300 are announced as 255.
        const int count = static_cast<int>(g.elements.size()) + e.count_bias;
        b.insert(b.end(), {static_cast<uint8_t>(g.type),
                           static_cast<uint8_t>(count < 0 ? 0 : count > 255 ? 255 : count), 0,
                           0});
      }
      PutLength(&b, e.page_length_bias);
      break;
    }
    case 2:
      b.resize(8, 0);
      for (const SesGroup& g : groups) {
        b.insert(b.end(), {0, 0, 0, 0});  // the overall element
        for (size_t i : g.elements) {
          for (int s : e.elements[i].status) b.push_back(static_cast<uint8_t>(s));
        }
      }
      PutLength(&b, e.page_length_bias);
      break;
    case 3:
      // Page 0 lists page 3 under the same condition, so the list and the answers agree.
      if (e.help_text.empty()) return false;
      b.insert(b.end(), e.help_text.begin(), e.help_text.end());
      PutLength(&b, e.page_length_bias);
      break;
    default:
      return false;
  }
  *out = b;
  return true;
}

bool ApplySesControl(EmuEnclosure* e, int lun, const uint8_t* page, size_t length) {
  if (length < 8 || page[0] != 0x02) return false;
  // Elements start after the 8-byte header, each group led by a 4-byte overall element. With two
  // elements in the first group they sit at 12 and 16, and the second group's first element is at
  // 24.
  size_t at = 8;
  for (const SesGroup& g : SesLayout(*e, lun)) {
    at += 4;  // the overall element
    for (size_t i : g.elements) {
      // A short page is no error: the elements it reaches are changed and the rest stay.
      if (at + 4 > length) return true;
      const uint8_t* c = page + at;
      at += 4;
      EmuElement& el = e->elements[i];
      // Without the select bit an element is left alone; the offset has already moved on, so the
      // next one still lines up.
      if ((c[0] & 0x80) == 0 || el.ignores_writes) continue;
      if (IsSlotType(el.type)) {
        el.status[2] = (el.status[2] & ~0x02) | (c[2] & 0x02);
        continue;
      }
      // Copied ahead of the running check, so it takes effect even when that check leaves byte 3
      // as it is.
      el.status[1] = (el.status[1] & ~0x80) | (c[1] & 0x80);
      if (el.type == kCooling || el.type == kPowerSupply) {
        // RQST ON: running at the requested speed; else off. A request
        // for what the element does now (asked on or running, at its
        // speed; or off) leaves it as it is.
        const bool cooling = el.type == kCooling;
        // Clears the on and off bits, and for a fan the speed bits too, before new ones are set.
        const int keep = el.status[3] & (cooling ? 0xC8 : 0xCF);
        const int speed = cooling ? (c[3] & 0x07) : 0;
        const bool on = (c[3] & 0x20) != 0;
        const bool asked = (el.status[3] & 0x20) != 0, off = (el.status[3] & 0x10) != 0;
        const bool same_speed = !cooling || (el.status[3] & 0x07) == speed;
        // A fan at 0x02 runs at speed 2 unasked. A request for on at speed 2 changes nothing, on
        // at speed 5 gives 0x25, and off gives 0x10.
        if (on ? (asked || !off) && same_speed : !asked && off) continue;
        el.status[3] = keep | (on ? 0x20 | speed : 0x10);
      } else if (el.type == kAlarm) {
        el.status[3] = (el.status[3] & ~0x40) | (c[3] & 0x40);
      }
    }
  }
  return true;
}
