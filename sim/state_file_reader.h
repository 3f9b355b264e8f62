// Parses a state file's JSON, handing over the top-level "controllers" one
// entry at a time.
#ifndef KQ_SIM_STATE_FILE_READER_H_
#define KQ_SIM_STATE_FILE_READER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/controller_sink.h"

/// A SAX handler (nlohmann::json::sax_parse) that builds the document as
/// json::parse does, except that a top-level "controllers" list is left as
/// an empty list in the document (placeholder()) and its entries go to the
/// sink as each ends. So the largest part of a world is never in memory as
/// a whole document.
class StateFileReader {
 public:
  using json = nlohmann::json;

  explicit StateFileReader(ControllerSink* sink) : sink_(sink) {}

  json& document() { return root_; }
  /// The empty list standing for the controllers handed over; null when
  /// the last "controllers" member was not a list.
  const json* placeholder() const { return placeholder_; }

  bool null();
  bool boolean(bool value);
  bool number_integer(int64_t value);
  bool number_unsigned(uint64_t value);
  bool number_float(double value, const std::string& text);
  bool string(std::string& value);
  bool binary(json::binary_t& value);
  bool start_object(size_t elements);
  bool key(std::string& name);
  bool end_object();
  bool start_array(size_t elements);
  bool end_array();
  bool parse_error(size_t position, const std::string& last_token,
                   const nlohmann::detail::exception& error);

 private:
  /// Puts a value where the parse is; a container is returned to be opened.
  json* Add(json&& value);
  /// After a container closed: an entry of the handed-over list is done.
  void Closed();

  ControllerSink* sink_;
  json root_;
  /// The open containers; a null entry is the handed-over list.
  std::vector<json*> open_;
  json* member_ = nullptr;  ///< where the open object's next value goes
  bool controllers_key_ = false;
  json* placeholder_ = nullptr;
  json entry_;
  size_t index_ = 0;
};

#endif  // KQ_SIM_STATE_FILE_READER_H_
