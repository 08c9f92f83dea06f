// The one table of a design's inputs names each input in the design file,
// on the command line and in the results: two inputs named alike, or one
// named like something else there, would be read into the wrong place.

#include "calculation/design_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "calculation/design_file.h"

namespace kord {
namespace {

TEST(DesignFields, EachInputHasItsOwnMemberAndNames) {
  // What the file, the options and the results name besides the inputs.
  std::set<std::string> keys = {"format", "version", "result"};
  std::set<std::string> options = {
      "--data",   "--compare", "--sweep-stiffness", "--analysis", "--accepted-diameter", "--tabulation",
      "--format", "--help",    "--version"};
  std::set<std::string> columns = {"diameter", "iterations", "error", "analysis", "curve"};
  std::set<std::size_t> memberKinds;
  for (std::size_t i = 0; i < std::size(kDesignFields); ++i) {
    const DesignField& field = kDesignFields[i];
    SCOPED_TRACE(field.key);
    EXPECT_TRUE(keys.insert(field.key).second) << "a key named twice";
    if (field.option) {
      EXPECT_TRUE(std::string(field.option).starts_with("--"));
      EXPECT_TRUE(options.insert(field.option).second) << "an option named twice";
      EXPECT_NE(field.valueName, nullptr);
      EXPECT_NE(field.caption, nullptr);
    }
    if (field.column) {
      EXPECT_TRUE(columns.insert(field.column).second) << "a column named twice";
    }
    // An index has the words its list is read and written with; nothing else has any.
    EXPECT_EQ(std::holds_alternative<int Design::*>(field.member), !field.words.empty());
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(kDesignFields[j].member == field.member) << "shares its member with " << kDesignFields[j].key;
    }
    EXPECT_EQ(&FieldOf(field.member), &field);
    // A version the program does not write would leave the key unread.
    EXPECT_GE(field.since, 1);
    EXPECT_LE(field.since, kDesignFileVersion);
  }
}

// Each word of a list is its own entry: a word given twice would read back
// as the first of the two.
TEST(DesignFields, TheWordsOfAListDiffer) {
  for (const DesignField& field : kDesignFields) {
    SCOPED_TRACE(field.key);
    const std::set<std::string> words(field.words.begin(), field.words.end());
    EXPECT_EQ(words.size(), field.words.size());
    for (std::size_t i = 0; i < field.words.size(); ++i) EXPECT_EQ(WordOf(field, static_cast<int>(i)), field.words[i]);
    EXPECT_EQ(WordOf(field, -1), "");
    EXPECT_EQ(WordOf(field, static_cast<int>(field.words.size())), "");
  }
}

}  // namespace
}  // namespace kord
