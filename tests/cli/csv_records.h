#pragma once
// A CSV text read back as its readers read it, by RFC 4180.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kord::testing {

using Record = std::vector<std::string>;

// RFC 4180: records end in CR LF; a field in quotes may hold commas, line
// ends and doubled quotes. Fails the test on anything else.
inline std::vector<Record> ParseCsv(const std::string& text) {
  std::vector<Record> records;
  Record record;
  std::string field;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '"') {
      for (++at;; ++at) {
        if (at >= text.size()) {
          ADD_FAILURE() << "a quoted field does not end";
          return records;
        }
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            field += '"';
            ++at;
          } else {
            ++at;
            break;
          }
        } else {
          field += text[at];
        }
      }
    }
    while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n' && text[at] != '"') {
      field += text[at++];
    }
    record.push_back(field);
    field.clear();
    if (at < text.size() && text[at] == ',') {
      ++at;
    } else if (text.compare(at, 2, "\r\n") == 0) {
      records.push_back(record);
      record.clear();
      at += 2;
    } else {
      ADD_FAILURE() << "not RFC 4180 at byte " << at << ": " << text.substr(at, 20);
      return records;
    }
  }
  EXPECT_TRUE(record.empty()) << "the last record has no CR LF";
  return records;
}

}  // namespace kord::testing
