#include "sim/state_file_reader.h"

#include <utility>

using nlohmann::json;

json* StateFileReader::Add(json&& value) {
  controllers_key_ = false;
  if (open_.empty()) {
    root_ = std::move(value);
    return &root_;
  }
  json* parent = open_.back();
  if (parent == nullptr) {
    entry_ = std::move(value);
    return &entry_;
  }
  if (parent->is_array()) {
    parent->push_back(std::move(value));
    return &parent->back();
  }
  *member_ = std::move(value);
  return member_;
}

void StateFileReader::Closed() {
  if (!open_.empty() && open_.back() == nullptr) sink_->Take(index_++, std::move(entry_));
}

// A scalar entry of the handed-over list is done as soon as it is read.
#define KQ_SCALAR(value)                            \
  Add(json(value));                                 \
  if (!open_.empty() && open_.back() == nullptr) {  \
    sink_->Take(index_++, std::move(entry_));       \
  }                                                 \
  return true;

bool StateFileReader::null() { KQ_SCALAR(nullptr) }
bool StateFileReader::boolean(bool value) { KQ_SCALAR(value) }
bool StateFileReader::number_integer(int64_t value) { KQ_SCALAR(value) }
bool StateFileReader::number_unsigned(uint64_t value) { KQ_SCALAR(value) }
bool StateFileReader::number_float(double value, const std::string&) { KQ_SCALAR(value) }
bool StateFileReader::string(std::string& value) { KQ_SCALAR(std::move(value)) }
bool StateFileReader::binary(json::binary_t& value) { KQ_SCALAR(json::binary(std::move(value))) }

#undef KQ_SCALAR

bool StateFileReader::start_object(size_t) {
  open_.push_back(Add(json::object()));
  return true;
}

bool StateFileReader::key(std::string& name) {
  json* object = open_.back();
  // Saved files keep their members in order: the end is the likely place.
  // A member met again is the same place, as json::parse has it.
  json::object_t& members = object->get_ref<json::object_t&>();
  member_ = &members.emplace_hint(members.end(), name, nullptr)->second;
  // Only the world's own member is handed over, not one of that name below.
  controllers_key_ = open_.size() == 1 && object == &root_ && name == "controllers";
  if (controllers_key_) {
    placeholder_ = nullptr;
    sink_->Restart();
  }
  return true;
}

bool StateFileReader::end_object() {
  open_.pop_back();
  Closed();
  return true;
}

bool StateFileReader::start_array(size_t) {
  if (controllers_key_ && open_.size() == 1) {
    controllers_key_ = false;
    *member_ = json::array();
    placeholder_ = member_;
    index_ = 0;
    open_.push_back(nullptr);
    return true;
  }
  open_.push_back(Add(json::array()));
  return true;
}

bool StateFileReader::end_array() {
  bool handed_over = open_.back() == nullptr;
  open_.pop_back();
  if (!handed_over) Closed();
  return true;
}

bool StateFileReader::parse_error(size_t, const std::string&, const nlohmann::detail::exception&) {
  return false;
}
