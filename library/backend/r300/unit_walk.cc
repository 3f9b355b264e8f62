#include "library/backend/r300/unit_walk.h"

#include <cstring>

#include "library/backend/r300/unit_config.h"
#include "library/messages/last_error.h"

namespace {

// IDs carry index bytes for four levels only.
constexpr uint8_t kMaxDepth = 4;

struct Walk {
  const KQ_UnitConfig* config;
  KQ_ObjectId target;
  KQ_ObjectId id;  // the ID of the node being visited
  size_t cursor;   // slot most recently consumed in list order
  bool found;      // the search has ended (match or end of list)
  const KQ_UnitDescriptor* match;
};

bool Matches(const Walk& w, const KQ_UnitDescriptor& node) {
  const uint8_t* t = w.target.bytes;
  const uint8_t* id = w.id.bytes;
  if (id[1] != t[1]) return false;
  if (t[0] == kKindUnit) {
    if (id[3] != t[3]) return false;
    const uint8_t depth = t[3] < kMaxDepth ? t[3] : kMaxDepth;
    return std::memcmp(id + 4, t + 4, depth) == 0;
  }
  return node.childCount == 0 && node.port == t[2];
}

// Ends the search without a match.
int EndOfList(Walk& w) {
  w.found = true;
  w.match = nullptr;
  return -1;
}

int Visit(Walk& w, size_t slot) {
  const KQ_UnitDescriptor& node = w.config->d[slot];
  if (Matches(w, node)) {
    w.found = true;
    w.match = &node;
    return 0;
  }
  if (node.configType == kConfigEnd) return EndOfList(w);

  const uint8_t depth = w.id.bytes[3];
  int result = -1;
  size_t previous = slot;  // the parent, then the previous sibling
  for (unsigned child = 0; child < node.childCount && !w.found; ++child) {
    // Deeper than an ID can name, or past the buffer: a broken list.
    if (depth >= kMaxDepth) return EndOfList(w);
    if (++w.cursor >= kUnitConfigSlots) return EndOfList(w);
    if (w.config->d[previous].configType == kConfigRaid6) {
      while (w.config->d[w.cursor].configType == kConfigRaid6Extra) {
        if (++w.cursor >= kUnitConfigSlots) return EndOfList(w);
      }
    }
    w.id.bytes[3] = static_cast<uint8_t>(depth + 1);
    w.id.bytes[4 + depth] = static_cast<uint8_t>(child);
    previous = w.cursor;
    result = Visit(w, w.cursor);
  }
  if (node.childCount > 0 && !w.found) {
    if (depth < kMaxDepth) w.id.bytes[4 + depth] = 0xFF;
    w.id.bytes[3] = depth;
  }
  return result;
}

int Search(uint32_t id_lo, uint32_t id_hi, const KQ_UnitConfig* config,
           const KQ_UnitDescriptor** out, KQ_ObjectId* position) {
  Walk w;
  w.config = config;
  w.target = KQ_ObjectId::FromWords(id_lo, id_hi);
  const uint8_t kind = w.target.bytes[0];
  if (kind != kKindUnit && kind != kKindPort) {
    return record_library_error(0x22);
  }
  w.id = KQ_ObjectId::Empty();
  w.id.bytes[0] = kKindUnit;
  w.id.bytes[1] = w.target.bytes[1];
  w.id.bytes[3] = 1;
  w.id.bytes[4] = w.target.bytes[4];
  w.cursor = 0;
  w.found = false;
  w.match = nullptr;
  int result = Visit(w, 0);
  if (result != 0) w.match = nullptr;
  *out = w.match;
  if (result == 0 && position != nullptr) *position = w.id;
  return result;
}

}  // namespace

int find_unit_descriptor(uint32_t id_lo, uint32_t id_hi,
                         const KQ_UnitConfig* config,
                         const KQ_UnitDescriptor** out) {
  return Search(id_lo, id_hi, config, out, nullptr);
}

int find_unit_descriptor_and_next(uint32_t id_lo, uint32_t id_hi,
                                  const KQ_UnitConfig* config,
                                  const KQ_UnitDescriptor** out,
                                  const KQ_UnitDescriptor** next) {
  int result = Search(id_lo, id_hi, config, out, nullptr);
  if (*out != nullptr) *next = *out + 1;
  return result;
}

int find_drive_position(uint32_t id_lo, uint32_t id_hi,
                        const KQ_UnitConfig* config,
                        const KQ_UnitDescriptor** out,
                        KQ_ObjectId* position) {
  return Search(id_lo, id_hi, config, out, position);
}

int find_unit_element(uint32_t id_lo, uint32_t id_hi,
                      const KQ_UnitConfig* config,
                      const KQ_UnitDescriptor** out) {
  const uint32_t index = (id_lo >> 16) & 0xFF;
  const KQ_UnitDescriptor* root = &config->d[0];
  // An element of a sub-unit (a migration's RAID-6 destination) counts
  // from the sub-unit's own descriptor.
  KQ_ObjectId owner = KQ_ObjectId::FromWords(id_lo, id_hi);
  if (owner.bytes[3] > 1) {
    owner.bytes[0] = kKindUnit;
    owner.bytes[2] = 0xFF;
    if (Search(owner.lo(), owner.hi(), config, &root, nullptr) != 0 || root == nullptr) {
      *out = nullptr;
      return -1;
    }
  }
  // The firmware's element count may not run past the buffer.
  if (index >= root->subunitCount + 1u ||
      index > descriptors_after(config, root, index)) {
    *out = nullptr;
    return -1;
  }
  *out = root + index;
  return 0;
}

int find_lun_entry(uint32_t id_lo, uint32_t /*id_hi*/,
                   const KQ_LunTable* table, uint32_t count,
                   const KQ_LunEntry** out) {
  const uint32_t position = (id_lo >> 16) & 0xFF;
  if (count > kLunTableSlots) count = kLunTableSlots;
  if (position >= count) {
    *out = nullptr;
    return -1;
  }
  *out = &table->e[position];
  return 0;
}

const KQ_UnitDescriptor* raid6_rebuild_descriptor(const KQ_UnitConfig* config,
                                                  const KQ_UnitDescriptor* parent,
                                                  uint32_t id_lo, uint32_t id_hi) {
  const uint8_t member = member_index(KQ_ObjectId::FromWords(id_lo, id_hi));
  const size_t span = descriptors_after(config, parent, parent->subunitCount);
  for (size_t i = 0; i <= span; ++i) {
    if (parent[i].status == kStatusRebuilding && parent[i].port == member) return &parent[i];
  }
  const KQ_UnitDescriptor* own = nullptr;
  if (parent->status == kStatusInoperable &&
      find_unit_descriptor(id_lo, id_hi, config, &own) == 0 && own != nullptr &&
      own->status == kStatusRebuilding) {
    return parent;
  }
  return nullptr;
}
