/*
 * Reaches a design's inputs through the rows of kDesignFields. A row is found by member or by
 * option, and its member pointer then reads or copies the value, so callers need no code for a
 * particular input.
 */
#include "calculation/design_fields.h"

#include <iterator>
#include <stdexcept>

namespace kord {

namespace {

// Design holds exactly the table's inputs: a member added without its row,
// or a row left after its member has gone, stops the build here.
[[maybe_unused]] void EveryMemberHasItsRow(Design& design) {
  // The binding compiles only with one name for each member, so these names and the count 11
  // change together.
  [[maybe_unused]] auto& [stiffness, precision, rear, front, bore, method, solver, bearings, bending, elasticModulus,
                          acceptedDiameter] = design;
  static_assert(std::size(kDesignFields) == 11, "a row of kDesignFields for each member of Design");
}

}  // namespace

std::string WordOf(const DesignField& field, int index) {
  // With kMethodWords, 2 gives "linear" and 3 gives ""; a row without words gives "" for any
  // index.
  if (index < 0 || static_cast<std::size_t>(index) >= field.words.size()) return "";
  return field.words[static_cast<std::size_t>(index)];
}

std::string FieldText(const Design& design, const DesignField& field) {
  if (const auto text = std::get_if<std::string Design::*>(&field.member)) return design.**text;
  if (const auto index = std::get_if<int Design::*>(&field.member)) return WordOf(field, design.**index);
  return "";
}

const DesignField& FieldOf(const DesignMember& member) {
  for (const DesignField& field : kDesignFields) {
    if (field.member == member) return field;
  }
  throw std::invalid_argument("FieldOf: a member of Design without its row");
}

void CopyField(const DesignField& field, const Design& from, Design& to) {
  std::visit([&](auto member) { to.*member = from.*member; }, field.member);
}

const DesignField* FieldOfOption(const std::string& option) {
  for (const DesignField& field : kDesignFields) {
    // The null test comes first: some rows have no option, and a std::string must not be compared
    // with a null pointer.
    if (field.option && option == field.option) return &field;
  }
  return nullptr;
}

}  // namespace kord
