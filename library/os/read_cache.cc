/*
 * Keeps parameter answers in one map per controller, so that a change on one controller drops only
 * its own. Nothing is found, stored or recalled until Start() turns the cache on.
 */
#include "library/os/read_cache.h"

#include <cstring>

void KQ_ReadCache::Start() {
  answers_.clear();
  on_ = true;
}

void KQ_ReadCache::Stop() {
  answers_.clear();
  on_ = false;
}

bool KQ_ReadCache::Find(uint32_t controller, const Key& key, void* out,
                        uint32_t room) const {
  if (!on_) return false;
  auto per = answers_.find(controller);
  if (per == answers_.end()) return false;
  auto it = per->second.find(key);
  if (it == per->second.end()) return false;
  // With room for 1 byte and a 4-byte answer, 1 byte is copied and the call still counts as a hit.
  const size_t n = room < it->second.size() ? room : it->second.size();
  if (n > 0) std::memcpy(out, it->second.data(), n);
  return true;
}

void KQ_ReadCache::Store(uint32_t controller, const Key& key,
                         const void* answer) {
  if (!on_) return;
  const uint8_t* bytes = static_cast<const uint8_t*>(answer);
  // The answer must hold at least key.size bytes; an older one under the same key is replaced.
  answers_[controller][key].assign(bytes, bytes + key.size);
}

KQ_ReadCache::Answers KQ_ReadCache::Remembered(uint32_t controller) const {
  auto per = answers_.find(controller);
  return per == answers_.end() ? Answers() : per->second;
}

void KQ_ReadCache::Recall(uint32_t controller, const Answers& answers) {
  // Replaces the controller's whole map, so answers stored since the snapshot are dropped.
  if (on_) answers_[controller] = answers;
}

void KQ_ReadCache::Forget(uint32_t controller) { answers_.erase(controller); }

void KQ_ReadCache::ForgetAll() { answers_.clear(); }

KQ_ReadCache& read_cache() {
  static KQ_ReadCache cache;
  return cache;
}
