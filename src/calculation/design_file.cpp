#include "calculation/design_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <variant>
#include <vector>

#include "calculation/design_fields.h"
#include "calculation/design_file_texts.h"
#include "calculation/design_number_text.h"
#include "io/descriptor.h"
#include "io/io_error.h"
#include "io/open_without_waiting.h"
#include "io/replace_file.h"
#include "io/utf8_text.h"
#include "model/bending_model.h"
#include "number/number_text.h"

namespace kord {

namespace {

namespace texts = design_file_texts;

// Keeps the keys in the order they were written.
using Json = nlohmann::ordered_json;

// The keys of a file of `version`, in the file's order: what tells the
// file, the design's inputs of that version, the result.
std::vector<const char*> TopKeys(int version) {
  std::vector<const char*> keys = {"format", "version"};
  for (const DesignField& field : kDesignFields) {
    if (field.since <= version) keys.push_back(field.key);
  }
  keys.push_back("result");
  return keys;
}
constexpr const char* kResultKeys[] = {"diameter", "iterations"};

// Calls `visit` with the field's member as it is typed.
template <typename Visit>
decltype(auto) OnMember(const DesignField& field, Visit&& visit) {
  return std::visit(std::forward<Visit>(visit), field.member);
}

// A design nests three deep (the file, "bearings", a type's list); whatever
// is nested far deeper is refused before a document is built of it.
constexpr std::size_t kDeepestNesting = 16;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string PathOf(const std::string& parent, const std::string& key) {
  return parent.empty() ? key : parent + "." + key;
}

const char* WordAt(const DesignField& field, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= field.words.size()) {
    throw std::invalid_argument(std::string("DesignFileText: index ") + std::to_string(index) + " is outside the " +
                                field.key + " list");
  }
  return field.words[static_cast<std::size_t>(index)];
}

std::string WithoutFullStop(std::string sentence) {
  if (!sentence.empty() && sentence.back() == '.') sentence.pop_back();
  return sentence;
}

// A key that came from the file, cut short for the message when it is very
// long; never inside a UTF-8 character.
std::string ShownKey(const std::string& key) {
  constexpr std::size_t kLongest = 80;
  if (key.size() <= kLongest) return key;
  std::size_t end = kLongest;
  while (end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0) == 0x80) --end;
  return key.substr(0, end) + "…";
}

// The length of a UTF-8 text as the window's fields count it, in UTF-16
// units: a character beyond the first 65536 takes two.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

// Goes through the JSON text before a document is built of it, for what the
// document would not show: nlohmann keeps only the last of repeated keys,
// and raises a number too large for a double without its position. The
// first fault ends the check.
class JsonCheck final : public nlohmann::json_sax<Json> {
 public:
  enum class Fault { kNone, kSyntax, kNumberTooLarge, kRepeatedKey, kTooDeep, kTooDeepOutsideObject };
  Fault fault = Fault::kNone;
  // Of a syntax fault: where the parser stopped, as the count of bytes read
  // (the end of the text counting as one more); of a number too large: the
  // byte where the number begins.
  std::size_t position = 0;
  // The path of a repeated key; the key whose value nests too deep.
  std::string faultKey;

  bool null() override { return Element(); }
  bool boolean(bool) override { return Element(); }
  bool number_integer(number_integer_t) override { return Element(); }
  bool number_unsigned(number_unsigned_t) override { return Element(); }
  bool number_float(number_float_t, const string_t&) override { return Element(); }
  bool string(string_t&) override { return Element(); }
  bool binary(binary_t&) override { return Element(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    Container& object = open_.back();
    if (!object.keys.insert(key).second) return Fail(Fault::kRepeatedKey, PathOf(PathOfOpen(), ShownKey(key)));
    object.key = key;
    return true;
  }

  bool parse_error(std::size_t at, const std::string& lastToken, const Json::exception& error) override {
    // The one fault the parser raises as out of range: 406, a number that
    // overflows. Its token is the number, which ends at the position.
    constexpr int kNumberOverflow = 406;
    if (error.id == kNumberOverflow) {
      position = at - std::min(at, lastToken.size());
      return Fail(Fault::kNumberTooLarge, {});
    }
    position = at;
    return Fail(Fault::kSyntax, {});
  }

 private:
  struct Container {
    bool object = false;
    std::set<std::string> keys;  // of an object
    std::string key;             // of an object: the last key read
    std::size_t elements = 0;    // of an array: the elements begun
  };

  bool Fail(Fault what, std::string where) {
    fault = what;
    faultKey = std::move(where);
    return false;
  }

  bool Element() {
    if (!open_.empty() && !open_.back().object) ++open_.back().elements;
    return true;
  }

  bool Open(bool object) {
    Element();
    if (open_.size() == kDeepestNesting) {
      if (!open_.front().object) return Fail(Fault::kTooDeepOutsideObject, {});
      return Fail(Fault::kTooDeep, ShownKey(open_.front().key));
    }
    open_.push_back(Container{object, {}, {}, 0});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  // «bearings.type1», «list[2].key»: where the innermost open container is.
  std::string PathOfOpen() const {
    std::string path;
    for (std::size_t level = 0; level + 1 < open_.size(); ++level) {
      const Container& parent = open_[level];
      path =
          parent.object ? PathOf(path, ShownKey(parent.key)) : path + "[" + std::to_string(parent.elements - 1) + "]";
    }
    return path;
  }

  std::vector<Container> open_;
};

// The document a parsed file holds, or the reason it holds none.
class DocumentReader {
 public:
  explicit DocumentReader(const std::string& fileName) : fileName_(fileName) {}

  [[noreturn]] void Refuse(const std::string& reason) const {
    throw DesignFileError(texts::NotOpened(fileName_, reason));
  }

  DesignDocument Read(const Json& file) const {
    if (!file.is_object()) Refuse(texts::NotAnObject());
    const int version = CheckFormatAndVersion(file);
    RefuseUnknownKeys(file, TopKeys(version), "");

    DesignDocument document;
    Design& design = document.design;
    for (const DesignField& field : kDesignFields) {
      if (field.since <= version) OnMember(field, [&](auto member) { ReadField(file, field, design.*member); });
    }
    // The modulus is the one input a run cannot tell wrong from the design
    // alone: under the method's bending it is not read at all.
    if (const std::optional<std::string> why = ElasticModulusRefusal(design.elasticModulus)) {
      Refuse(texts::ValueRefused(FieldOf(&Design::elasticModulus).key, WithoutFullStop(*why)));
    }

    // For the reader only, but when it is there it must be whole.
    if (file.contains("result")) {
      const Json& result = *file.find("result");
      if (!result.is_object()) {
        Refuse(texts::ResultNotObject());
      }
      RefuseUnknownKeys(result, kResultKeys, "result");
      document.result = DesignResult{Text(result, "diameter", "result"), Text(result, "iterations", "result")};
    }
    return document;
  }

 private:
  // A text of an input field.
  void ReadField(const Json& file, const DesignField& field, std::string& text) const {
    text = NumberText(FieldText(file, field.key));
  }

  // An entry of a list, by its word.
  void ReadField(const Json& file, const DesignField& field, int& index) const {
    const std::string text = Text(file, field.key, "");
    const auto found = std::find(field.words.begin(), field.words.end(), text);
    if (found == field.words.end()) Refuse(texts::NotInList(field.key, texts::QuotedList(field.words)));
    index = static_cast<int>(std::distance(field.words.begin(), found));
  }

  // The bearing figures: three texts a type.
  void ReadField(const Json& file, const DesignField& field, BearingFileLines& lines) const {
    const std::string key = field.key;
    const Json& bearings = Member(file, field.key, "");
    if (!bearings.is_object()) {
      Refuse(texts::NotObjectWithKeys(key, texts::QuotedList(kBearingTypeKeys)));
    }
    RefuseUnknownKeys(bearings, kBearingTypeKeys, key);
    for (std::size_t type = 0; type < std::size(kBearingTypeKeys); ++type) {
      const Json& columns = Member(bearings, kBearingTypeKeys[type], key);
      const bool threeTexts = columns.is_array() && columns.size() == kBearingColumns &&
                              std::all_of(columns.begin(), columns.end(), [](const Json& v) { return v.is_string(); });
      if (!threeTexts) Refuse(texts::NotThreeTexts(PathOf(key, kBearingTypeKeys[type])));
      for (std::size_t column = 0; column < kBearingColumns; ++column) {
        const std::string text = columns[column].get<std::string>();
        if (text.find('\0') != std::string::npos) {
          Refuse(texts::NulInText(PathOf(key, kBearingTypeKeys[type]) + "[" + std::to_string(column) + "]"));
        }
        lines[kBearingColumns * type + column] = NumberText(text);
      }
    }
  }

  // What tells a design file from other JSON comes first: a file of another
  // kind or version is named as such rather than by its first odd key.
  // Returns the version.
  int CheckFormatAndVersion(const Json& file) const {
    const auto format = file.find("format");
    if (format == file.end()) Refuse(texts::NoFormatKey());
    if (!format->is_string() || format->get<std::string>() != kDesignFileFormat) {
      Refuse(texts::WrongFormat(kDesignFileFormat));
    }
    const auto version = file.find("version");
    const std::string versions = "1–" + std::to_string(kDesignFileVersion);
    if (version == file.end()) Refuse(texts::NoVersion(versions));
    if (!version->is_number_integer()) Refuse(texts::VersionNotInteger(versions));
    if (*version < 1 || *version > kDesignFileVersion) Refuse(texts::UnsupportedVersion(version->dump(), versions));
    return version->get<int>();
  }

  template <typename Keys>
  void RefuseUnknownKeys(const Json& object, const Keys& known, const std::string& parent) const {
    for (const auto& [key, value] : object.items()) {
      if (std::none_of(std::begin(known), std::end(known), [&](const char* name) { return key == name; })) {
        Refuse(texts::UnknownKey(PathOf(parent, ShownKey(key))));
      }
    }
  }

  const Json& Member(const Json& object, const char* key, const std::string& parent) const {
    const auto member = object.find(key);
    if (member == object.end()) Refuse(texts::MissingKey(PathOf(parent, key)));
    return *member;
  }

  // A text of the file. A NUL (written \u0000) would end it in the window's
  // field and wherever the program prints it.
  std::string Text(const Json& object, const char* key, const std::string& parent) const {
    const Json& value = Member(object, key, parent);
    if (!value.is_string()) Refuse(texts::NotText(PathOf(parent, key)));
    std::string text = value.get<std::string>();
    if (text.find('\0') != std::string::npos) Refuse(texts::NulInText(PathOf(parent, key)));
    return text;
  }

  // A text the window shows in an input field, which keeps at most
  // kLongestDesignText characters: a longer one is refused rather than cut.
  std::string FieldText(const Json& object, const char* key) const {
    std::string text = Text(object, key, "");
    if (Utf16Length(text) > kLongestDesignText) Refuse(texts::TextTooLong(key, kLongestDesignText));
    return text;
  }

  // A number text with this computer's decimal separator, whichever of the
  // point and the comma it was saved with. Any other text stays as it is,
  // as the window keeps what was typed, and the run says what is wrong
  // with it.
  static std::string NumberText(const std::string& text) {
    return WithDecimalSeparator(text, DecimalSeparator).value_or(text);
  }

  const std::string& fileName_;
};

// A field's value in the file: a text as it is, an index as its list's word,
// the bearing figures as three texts a type.
Json FieldJson(const DesignField&, const std::string& text) { return text; }
Json FieldJson(const DesignField& field, int index) { return WordAt(field, index); }
Json FieldJson(const DesignField&, const BearingFileLines& lines) {
  Json bearings = Json::object();
  for (std::size_t type = 0; type < std::size(kBearingTypeKeys); ++type) {
    Json columns = Json::array();
    for (std::size_t column = 0; column < kBearingColumns; ++column) {
      columns.push_back(lines[kBearingColumns * type + column]);
    }
    bearings[kBearingTypeKeys[type]] = std::move(columns);
  }
  return bearings;
}

// The file's bytes, or the reason it has none a design could be read from;
// `stamp` is the file's as it was opened.
std::string ReadDesignFileBytes(const std::string& path, FileStamp& stamp) {
  const DocumentReader reader(path);
  int fd = -1;
  try {
    fd = OpenWithoutWaiting(path, O_RDONLY);
  } catch (const EInOutError& e) {
    reader.Refuse(texts::ReasonOf(e));
  }
  const Descriptor file(fd);
  struct stat status;
  if (::fstat(file.Get(), &status) != 0) reader.Refuse(texts::ReasonOf(InOutErrorFromErrno(errno)));
  if (!S_ISREG(status.st_mode)) reader.Refuse(texts::KindReason(status.st_mode));
  stamp = StampFromStatus(status);
  if (static_cast<std::uintmax_t>(status.st_size) > kDesignFileSizeLimit) reader.Refuse(texts::TooLarge());

  // The size is only what it was at the fstat: the file may grow meanwhile,
  // and some files (in /proc) tell none. One byte past the limit is enough
  // to refuse it.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
  char chunk[64 * 1024];
  for (;;) {
    const std::size_t room = kDesignFileSizeLimit + 1 - bytes.size();
    const ssize_t got = ::read(file.Get(), chunk, std::min(sizeof chunk, room));
    if (got < 0) {
      if (errno == EINTR) continue;
      reader.Refuse(texts::ReasonOf(InOutErrorFromErrno(errno)));
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
    if (bytes.size() > kDesignFileSizeLimit) reader.Refuse(texts::TooLarge());
  }
  return bytes;
}

}  // namespace

std::string DesignFileText(const DesignDocument& document) {
  const Design& design = document.design;
  Json file;
  file["format"] = kDesignFileFormat;
  file["version"] = kDesignFileVersion;
  for (const DesignField& field : kDesignFields) {
    file[field.key] = OnMember(field, [&](auto member) { return FieldJson(field, design.*member); });
  }
  if (document.result) {
    Json result = Json::object();
    result["diameter"] = document.result->diameter;
    result["iterations"] = document.result->iterations;
    file["result"] = std::move(result);
  }
  try {
    // Any UTF-8 text as it is, Cyrillic included; JSON's escapes only where
    // JSON needs them.
    return file.dump(2, ' ', false, Json::error_handler_t::strict) + "\n";
  } catch (const Json::type_error&) {
    throw std::invalid_argument("DesignFileText: a text of the design is not UTF-8");
  }
}

DesignDocument ParseDesignFileText(std::string_view text, const std::string& fileName) {
  const DocumentReader reader(fileName);
  // A byte order mark, as some editors write, is read past: it is no part of
  // the JSON, and the columns of the first line are counted after it.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());

  const std::size_t invalid = FirstInvalidUtf8(text);
  if (invalid != std::string_view::npos) {
    reader.Refuse(texts::NotUtf8(PositionInText(text, invalid)));
  }
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) reader.Refuse(texts::Empty());
  // The parser takes a NUL byte for the end of the text and would not see
  // what follows it.
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) reader.Refuse(texts::NulByte(PositionInText(text, nul)));

  JsonCheck check;
  Json::sax_parse(text, &check);
  switch (check.fault) {
    case JsonCheck::Fault::kNone:
      break;
    case JsonCheck::Fault::kSyntax:
      // The line of the last character, not the empty one after a last line end.
      if (check.position > text.size()) reader.Refuse(texts::EndsTooEarly(PositionInText(text, text.size() - 1).line));
      reader.Refuse(texts::JsonSyntax(PositionInText(text, check.position - 1)));
    case JsonCheck::Fault::kNumberTooLarge:
      reader.Refuse(texts::NumberTooLarge(PositionInText(text, check.position)));
    case JsonCheck::Fault::kRepeatedKey:
      reader.Refuse(texts::RepeatedKey(check.faultKey));
    case JsonCheck::Fault::kTooDeep:
      reader.Refuse(texts::TooDeep(check.faultKey));
    case JsonCheck::Fault::kTooDeepOutsideObject:
      reader.Refuse(texts::NotAnObject());
  }

  // The check has seen the whole text: this parse cannot fail.
  return reader.Read(Json::parse(text));
}

DesignDocument ReadDesignFile(const std::string& path) { return ReadStampedDesignFile(path).document; }

StampedDesignDocument ReadStampedDesignFile(const std::string& path) {
  StampedDesignDocument read;
  const std::string bytes = ReadDesignFileBytes(path, read.stamp);
  read.document = ParseDesignFileText(bytes, path);
  return read;
}

FileStamp WriteDesignFile(const std::string& path, const DesignDocument& document) {
  return ReplaceFileWith(path, DesignFileText(document));
}

std::optional<FileStamp> WriteDesignFileIfUnchanged(const std::string& path, const DesignDocument& document,
                                                    const FileStamp& expected) {
  return ReplaceFileIfUnchanged(path, DesignFileText(document), expected);
}

}  // namespace kord
