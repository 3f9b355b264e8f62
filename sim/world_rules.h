// The rules of a world's fields: one table, kept by the loader and by kq_sim set.
#ifndef KQ_SIM_WORLD_RULES_H_
#define KQ_SIM_WORLD_RULES_H_

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/field_rule.h"
#include "sim/world.h"

/// The table of field rules (sim/world_rules.cc), `*count` rows.
const FieldRule* WorldRuleTable(size_t* count);

/// Checks a world against the table, as its full JSON form (every field
/// present, as the world writes itself) would show it, without making that
/// form. False with one line naming the field's JSON pointer and the rule
/// it breaks.
bool CheckWorldRules(const World& world, std::string* err);
/// The same, each rule walking the world on its own in table order: what
/// names a breach for CheckWorldRules, and what it must agree with.
bool CheckWorldRulesOneByOne(const World& world, std::string* err);

/// A key as a JSON pointer token ("~" and "/" escaped).
std::string PointerToken(const std::string& key);

/// A value as a refusal shows it: a number or a short text as JSON, a list
/// or an object by its kind only.
std::string ShownValue(const nlohmann::json& value);

#endif  // KQ_SIM_WORLD_RULES_H_
