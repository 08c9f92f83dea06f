#pragma once
// The messages of a Qt translation file (.ts), read by a small scan of its
// XML as lupdate writes it: each context's sources with their translations.

#include <map>
#include <string>
#include <utility>

#include "support/temp_folder.h"

namespace kord::testing {

struct TranslatedMessage {
  std::string translation;
  bool finished = false;
};

// Keyed by context and source.
using TranslationFile = std::map<std::pair<std::string, std::string>, TranslatedMessage>;

inline std::string XmlText(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};  // &amp; last
  for (const auto& [entity, character] : kEntities) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::char_traits<char>::length(entity), character);
    }
  }
  return text;
}

// The text between `open` and the next `close` from `at` on, with `at` moved
// past it; empty and `at` at the end when there is none.
inline std::string Between(const std::string& xml, std::size_t& at, const std::string& open, const std::string& close) {
  const std::size_t start = xml.find(open, at);
  const std::size_t stop = start == std::string::npos ? start : xml.find(close, start + open.size());
  if (stop == std::string::npos) {
    at = xml.size();
    return {};
  }
  at = stop + close.size();
  return xml.substr(start + open.size(), stop - start - open.size());
}

inline TranslationFile ReadTranslationFile(const std::string& path) {
  const std::string xml = ReadBytes(path);
  TranslationFile file;
  for (std::size_t at = 0; at < xml.size();) {
    const std::string context = Between(xml, at, "<context>", "</context>");
    std::size_t inContext = 0;
    const std::string name = XmlText(Between(context, inContext, "<name>", "</name>"));
    while (inContext < context.size()) {
      const std::string message = Between(context, inContext, "<message", "</message>");
      if (message.empty()) break;
      std::size_t inMessage = 0;
      const std::string source = XmlText(Between(message, inMessage, "<source>", "</source>"));
      // <translation>, or <translation type="unfinished"> (or "vanished", "obsolete").
      const std::string translation = Between(message, inMessage, "<translation", "</translation>");
      const std::size_t tagEnd = translation.find('>');
      file[{name, source}] = {XmlText(translation.substr(tagEnd + 1)), tagEnd == 0};
    }
  }
  return file;
}

}  // namespace kord::testing
