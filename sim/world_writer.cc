#include "sim/world_writer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "sim/world_view.h"

using nlohmann::json;

namespace {

// Text goes out in pieces of about this size.
constexpr size_t kChunk = 64 * 1024;

// The text is made in `text`; with a stream it goes there in pieces.
struct Output {
  std::ostream* out;
  std::string& text;
  void Flush() {
    if (out == nullptr) return;
    out->write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
  }
};

void Quoted(Output* o, const std::string& s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) {
      // Escapes and UTF-8 checks exactly as the library writes them.
      o->text += json(s).dump();
      return;
    }
  }
  o->text += '"';
  o->text += s;
  o->text += '"';
}

void Write(Output* o, const WorldView& v, size_t indent) {
  if (v.kind() == WorldView::kScalar) {
    json value = v.Value();
    if (value.is_string())
      Quoted(o, value.get_ref<const std::string&>());
    else if (value.is_number_unsigned())
      o->text += std::to_string(value.get<uint64_t>());
    else if (value.is_number_integer())
      o->text += std::to_string(value.get<int64_t>());
    else
      o->text += value.dump();
    return;
  }
  bool object = v.kind() == WorldView::kObject;
  if (v.size() == 0) {
    o->text += object ? "{}" : "[]";
    return;
  }
  o->text += object ? "{\n" : "[\n";
  bool first = true;
  v.Each([&](const std::string& key, const WorldView& child) {
    if (!first) o->text += ",\n";
    first = false;
    o->text.append(indent + 1, ' ');
    if (object) {
      Quoted(o, key);
      o->text += ": ";
    }
    Write(o, child, indent + 1);
    if (o->text.size() >= kChunk) o->Flush();
  });
  o->text += '\n';
  o->text.append(indent, ' ');
  o->text += object ? '}' : ']';
}

}  // namespace

void WriteWorld(std::ostream& out, const World& world) {
  std::string text;
  text.reserve(kChunk + 4096);
  Output o{&out, text};
  Write(&o, WorldView::Of(world), 0);
  o.Flush();
}

void WriteWorld(std::string* out, const World& world) {
  Output o{nullptr, *out};
  Write(&o, WorldView::Of(world), 0);
}
