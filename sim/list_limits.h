// How far the state file's readers read a list: to its Count rule's limit
// and one entry more, so that the rule still names the breach, and no
// further, so that a hostile file costs no more than a world may.
#ifndef KQ_SIM_LIST_LIMITS_H_
#define KQ_SIM_LIST_LIMITS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

/// The limit of a list no Count rule limits.
constexpr size_t kNoListLimit = SIZE_MAX;

/// For a reader that knows a list only by its member's name: the largest
/// limit of the Count rules whose pattern ends in that name (or in "*" or
/// "**"), else kNoListLimit. The list may lie elsewhere than a rule's
/// pattern, so a list past this is for the reader that knows paths.
size_t MostEntriesNamed(const char* name);
/// For a reader or writer that knows a list by its member's name: its
/// entries' limit and, as for entries, that of the Nodes rules.
struct NamedListLimits {
  size_t most = kNoListLimit;        ///< entries (MostEntriesNamed)
  size_t most_nodes = kNoListLimit;  ///< nodes its trees hold all together
  const char* node_list = nullptr;   ///< the member that makes an object a node
};
NamedListLimits ListLimitsNamed(const char* name);

/// The limits of a world's member of C++ type T: only a list or a map has any.
template <class T>
struct IsListOrMap : std::false_type {};
template <class T>
struct IsListOrMap<std::vector<T>> : std::true_type {};
template <class K, class V>
struct IsListOrMap<std::map<K, V>> : std::true_type {};
template <class T>
NamedListLimits ListLimitsOf(const char* name) {
  return IsListOrMap<T>::value ? ListLimitsNamed(name) : NamedListLimits();
}

/// Whether a struct of these members (each with a `name`) is a node of the
/// trees whose node member is `node_list`. Asked of one struct after
/// another with the same node member, so the last answer is kept.
template <class Member>
bool IsTreeNode(const std::vector<Member>& members, const char* node_list) {
  static const char* asked = nullptr;
  static bool node = false;
  if (asked != node_list) {
    asked = node_list;
    node = false;
    for (const Member& m : members) node = node || std::strcmp(m.name, asked) == 0;
  }
  return node;
}

/// The Count (and Nodes) rules' patterns followed step by step down a document: each
/// container's place in the patterns comes from its parent's and its own
/// key or index.
class ListLimits {
 public:
  /// Where a container is in the patterns: a (rule, step) pair per entry.
  using Place = std::vector<uint32_t>;

  /// The document's own value.
  Place Root() const;
  /// The member `key` (or the entry of that index) of a container at `at`.
  Place Below(const Place& at, const std::string& key) const;
  /// The most entries the container at `at` may have; kNoListLimit when
  /// no rule limits it. Where several rules do (one under a condition),
  /// the largest: the rules themselves tell which holds.
  size_t Most(const Place& at) const;
  /// The most nodes the trees below the container at `at` may hold (a
  /// Nodes rule), or kNoListLimit; the node's member is `*list`.
  size_t MostNodes(const Place& at, const char** list) const;
};

#endif  // KQ_SIM_LIST_LIMITS_H_
