#pragma once
// A design's inputs, one row each: where Design keeps the input, and the
// names the design file, the command line and the result tables give it.
// The design file's reader and writer, the command line's options and its
// CSV and JSON results all go through this one table, in its order: a new
// input is its member in Design, its row here and its control in the window.

#include <span>
#include <string>
#include <variant>

#include "calculation/design.h"
#include "model/bearing_table.h"
#include "model/bending_model.h"

namespace kord {

// The words the file and the command line use for the interpolation methods
// and the solvers, by their index.
inline constexpr const char* kMethodWords[] = {"lagrange", "newton", "linear"};
inline constexpr const char* kSolverWords[] = {"bisection", "iteration"};

// The member's type tells the input's kind: a text kept as typed (the run
// reads it as a number), an index into the row's list of words, or the
// nine bearing figures.
using DesignMember = std::variant<std::string Design::*, int Design::*, BearingFileLines Design::*>;

struct DesignField {
  DesignMember member;
  const char* key;  // in the design file
  // What the command line names it: the option, the name of its value in
  // the help and the help's words for it. None for the bearing figures,
  // which come from a data file (--data).
  const char* option;
  const char* valueName;
  const char* caption;
  // The column of the CSV results and the key of the JSON ones; none for
  // the bearing figures, which the results do not repeat.
  const char* column;
  // Of an index: the words of its list. The file and the command line use
  // the same words.
  std::span<const char* const> words;
  // The design file's version that brought the input; an older file lacks
  // it, and is read with Design{}'s value.
  int since = 1;
};

// Every input of a design, in the file's and the results' order.
inline constexpr DesignField kDesignFields[] = {
    {&Design::stiffness, "stiffness", "--stiffness", "J", "заданная жесткость, даН/мкм", "stiffness", {}},
    {&Design::precision, "precision", "--precision", "EPS", "точность расчета", "precision", {}},
    {&Design::rear, "rear", "--rear", "R", "задняя опора", "rear", kRearArrangementNames},
    {&Design::front, "front", "--front", "F", "передняя опора", "front", kFrontArrangementNames},
    {&Design::bore, "bore", "--bore", "D0", "диаметр отверстия в шпинделе, мм", "bore", {}},
    {&Design::method, "method", "--method", "M", "интерполяционный метод", "method", kMethodWords},
    {&Design::solver, "solver", "--solver", "S", "метод решения", "solver", kSolverWords},
    {&Design::bearings, "bearings", nullptr, nullptr, nullptr, nullptr, {}},
    {&Design::bending, "bending", "--bending", "B", "модель изгиба шпинделя", "bending", kBendingWords, 2},
    {&Design::elasticModulus,
     "elasticModulus",
     "--elastic-modulus",
     "E",
     "модуль упругости E, МПа",
     "elasticModulus",
     {},
     2},
    // Typed on «Анализ»; the command line's --accepted-diameter is an
    // option of the analysis, and the results do not repeat it.
    {&Design::acceptedDiameter, "acceptedDiameter", nullptr, nullptr, nullptr, nullptr, {}, 2},
};

// The bearing figures as the design file keys them: a list of three texts
// (at 50, 100 and 150 mm) for each of the types 1 to 3.
inline constexpr const char* kBearingTypeKeys[] = {"type1", "type2", "type3"};
inline constexpr std::size_t kBearingColumns = 3;

// The word of an index field's entry; empty for an index its list lacks.
std::string WordOf(const DesignField& field, int index);

// The text of a text or an index field as the file and the results write it:
// the text as typed, or the list's word (empty for an index it lacks).
std::string FieldText(const Design& design, const DesignField& field);

// The row of a member of Design.
const DesignField& FieldOf(const DesignMember& member);

// The row of the field the command line names `option`; none for another
// option.
const DesignField* FieldOfOption(const std::string& option);

// Sets the field of `to` to that of `from`.
void CopyField(const DesignField& field, const Design& from, Design& to);

}  // namespace kord
