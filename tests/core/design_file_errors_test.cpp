// A design file that cannot be opened is refused with one message that
// names the file and the key or the line at fault; a file that cannot be
// saved leaves the old one whole.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calculation/design_file.h"
#include "calculation/design_file_texts.h"
#include "io/io_error.h"
#include "number/number_text.h"
#include "support/child_process.h"
#include "support/folder_contents.h"
#include "support/open_descriptors.h"
#include "support/process_wide_values_guard.h"
#include "support/temp_folder.h"
#include "support/unprivileged_file_access.h"

namespace kord {
namespace {

using testing::NamesIn;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A file's top-level keys with their values as JSON text, one key a line:
// the key at index i is on line i + 2.
using Members = std::vector<std::pair<std::string, std::string>>;

const Members kGoodMembers = {
    {"format", R"("kordmavren-design")"},
    {"version", "1"},
    {"stiffness", R"("100")"},
    {"precision", R"("0,001")"},
    {"rear", R"("3")"},
    {"front", R"("3")"},
    {"bore", R"("0")"},
    {"method", R"("lagrange")"},
    {"solver", R"("bisection")"},
    {"bearings", R"({"type1": ["25", "45", "60"], "type2": ["60", "110", "150"], "type3": ["100", "220", "330"]})"},
};

std::string FileOf(const Members& members) {
  std::string text = "{\n";
  for (const auto& [key, value] : members) {
    // The text is longer than the two characters of its opening only once a key is in it, so the
    // first key gets no comma before it and every later one ends the line before with a comma.
    text += (text.size() > 2 ? ",\n  \"" : "  \"") + key + "\": " + value;
  }
  return text + "\n}\n";
}

// The good file with one key's value replaced, or the key added at the end.
std::string With(const std::string& key, const std::string& value) {
  Members members = kGoodMembers;
  bool replaced = false;
  for (auto& member : members) {
    if (member.first == key) {
      member.second = value;
      replaced = true;
    }
  }
  // This branch is what makes the unknown-key cases: a name that matches no member is not an error
  // here but becomes an extra key. A misspelt key would therefore give a file with one key too
  // many instead of a changed value.
  if (!replaced) members.emplace_back(key, value);
  return FileOf(members);
}

// Keys after the one left out move up a line. A name that matches no member gives the good file
// back, which then opens and fails the case that expected a refusal.
std::string Without(const std::string& key) {
  Members members;
  for (const auto& member : kGoodMembers) {
    if (member.first != key) members.push_back(member);
  }
  return FileOf(members);
}

// A file of version 2, which keeps the bending model, E and the accepted
// diameter too, with one of its keys' values replaced (or left out: none).
std::string Version2With(const std::string& key, const std::optional<std::string>& value) {
  Members members = kGoodMembers;
  // Index 1 is the version in kGoodMembers; putting another member there would overwrite the wrong
  // value without any error.
  members[1].second = "2";
  for (const auto& member :
       Members{{"bending", R"("modulus")"}, {"elasticModulus", R"("70000")"}, {"acceptedDiameter", R"("105")"}}) {
    if (member.first != key) {
      members.push_back(member);
    } else if (value) {
      members.emplace_back(key, *value);
    }
  }
  return FileOf(members);
}

// Takes the members of the bearings object as ready JSON text, so a case can leave a type out,
// repeat it or add a fourth by joining the pieces below with commas.
std::string Bearings(const std::string& inside) { return "{" + inside + "}"; }
const std::string kType1 = R"("type1": ["25", "45", "60"])";
const std::string kType2 = R"("type2": ["60", "110", "150"])";
const std::string kType3 = R"("type3": ["100", "220", "330"])";

// The message of the DesignFileError that reading `path` raises, or what
// happened instead.
std::string RefusalOf(const std::string& path) {
  // Only a DesignFileError becomes a message. Any other exception goes on to the caller, so a
  // failure of the wrong kind is not taken for a refusal. The word returned for a file that opened
  // lacks the opening that ExpectRefusalNaming looks for, so it fails there.
  try {
    ReadDesignFile(path);
    return "opened";
  } catch (const DesignFileError& e) {
    return e.Message();
  }
}

// Checks the frame of a refusal, which is the path in its opening and a full stop at its end, and
// then that each named part occurs somewhere in it. The parts are looked for one by one, so their
// order and the words between them are free.
void ExpectRefusalNaming(const std::string& message, const std::string& path, const std::vector<std::string>& named) {
  const std::string opening = "Проект «" + path + "» не открыт: ";
  // A message shorter than the opening is compared whole, since substr stops at the end of the
  // text; it fails the comparison and does not throw.
  EXPECT_EQ(message.substr(0, opening.size()), opening) << message;
  EXPECT_EQ(message.back(), '.') << message;
  for (const std::string& part : named) {
    EXPECT_NE(message.find(part), std::string::npos) << "«" << part << "» is not in: " << message;
  }
}

// A file of version 1 has no bending model, E or accepted diameter: it
// opens with the start-up design's.
TEST(DesignFileErrors, TheGoodFilesOfTheTablesOpen) {
  // The refusal cases change one thing in these two files, so they prove something only while the
  // unchanged files open. Without this test a fault in the good text itself could pass for the
  // refusal a case expects.
  const TempFolder folder;
  const std::string path = folder.File("good.kordmavren");
  WriteBytes(path, FileOf(kGoodMembers));
  const Design first = ReadDesignFile(path).design;
  // The nine bearing texts lie type after type, three to a type, so the last of type 3 is at 3 * 2
  // + 2 = 8.
  EXPECT_EQ(first.bearings[8], "330");
  EXPECT_EQ(first.bending, Design{}.bending);
  EXPECT_EQ(first.elasticModulus, Design{}.elasticModulus);
  EXPECT_EQ(first.acceptedDiameter, Design{}.acceptedDiameter);

  // The empty name matches none of the three added keys, so this is the whole version 2 file with
  // nothing replaced or left out.
  WriteBytes(path, Version2With("", std::nullopt));
  const Design second = ReadDesignFile(path).design;
  EXPECT_EQ(second.bearings[8], "330");
  EXPECT_EQ(second.bending, kModulusBending);
  EXPECT_EQ(second.elasticModulus, "70000");
  EXPECT_EQ(second.acceptedDiameter, "105");
}

// Each case is a text written to a file and the parts its refusal must contain. The texts with NUL
// bytes carry the s suffix, because a string made from a plain literal would end at the first NUL
// and the case would test a shorter text.
TEST(DesignFileErrors, ATextThatIsNoDesignIsRefusedNamingTheKeyOrTheLine) {
  using namespace std::string_literals;
  // `what` names the case in a failure's trace, and all parts in `named` must be in the one
  // message.
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> named;
  };
  const std::string good = FileOf(kGoodMembers);
  // Expected positions count from 1, and columns count characters, not bytes. In the line of bore,
  // two spaces, the quoted key, a colon and a space fill columns 1 to 10, so the value's quote is
  // at 11 and the bad byte inside it at 12. The nine-letter Cyrillic key puts its bad byte at 17;
  // counted in bytes, two for each letter, it would be 26. Changing the indent or the separator in
  // FileOf moves all these numbers.
  const Case cases[] = {
      // Another file altogether.
      {"another program's JSON", R"({"name": "spindle"})", {"не файл проекта KordMavren", "«format»"}},
      {"another format",
       With("format", R"("kordmavren-report")"),
       {"не файл проекта KordMavren", "«kordmavren-design»"}},
      {"a format that is no text", With("format", "1"), {"не файл проекта KordMavren", "«kordmavren-design»"}},
      {"a JSON list", "[1, 2, 3]\n", {"не объект JSON"}},
      {"a JSON text", "\"kordmavren-design\"\n", {"не объект JSON"}},
      {"an empty file", "", {"файл пуст"}},
      {"only spaces and line ends", " \r\n\t\n", {"файл пуст"}},
      // Versions.
      {"no version", Without("version"), {"«version»", "версий 1–2"}},
      {"a later version", With("version", "3"), {"версии 3", "только проекты версий 1–2"}},
      {"version 0", With("version", "0"), {"версии 0", "только проекты версий 1–2"}},
      {"a version in quotes", With("version", R"("1")"), {"«version»", "целым числом", "версий 1–2"}},
      {"version 2 without its new keys", With("version", "2"), {"нет ключа «bending»"}},
      {"version 1 with a key of version 2", With("bending", R"("method")"), {"неизвестный ключ «bending»"}},
      // The inputs of version 2.
      {"no bending model", Version2With("bending", std::nullopt), {"нет ключа «bending»"}},
      {"a bending model not in the list", Version2With("bending", R"("steel")"), {"«bending»", "«method», «modulus»"}},
      {"no elastic modulus", Version2With("elasticModulus", std::nullopt), {"нет ключа «elasticModulus»"}},
      {"E as a number", Version2With("elasticModulus", "210000"), {"«elasticModulus»", "текстом"}},
      {"E of 0", Version2With("elasticModulus", R"("0")"), {"«elasticModulus»", "от 1 до 10000000 МПа"}},
      {"E negative", Version2With("elasticModulus", R"("-210000")"), {"«elasticModulus»", "от 1 до 10000000 МПа"}},
      {"E above its range", Version2With("elasticModulus", R"("1E8")"), {"«elasticModulus»", "от 1 до 10000000 МПа"}},
      {"E no number", Version2With("elasticModulus", R"("сталь")"), {"«elasticModulus»", "«сталь» — не число"}},
      {"no accepted diameter", Version2With("acceptedDiameter", std::nullopt), {"нет ключа «acceptedDiameter»"}},
      {"a fractional version", With("version", "1.5"), {"«version»", "целым числом"}},
      // Keys.
      {"no stiffness", Without("stiffness"), {"нет ключа «stiffness»"}},
      {"no bearings", Without("bearings"), {"нет ключа «bearings»"}},
      {"no bearing type 2", With("bearings", Bearings(kType1 + ", " + kType3)), {"нет ключа «bearings.type2»"}},
      {"a result without its iterations", With("result", R"({"diameter": "83"})"), {"нет ключа «result.iterations»"}},
      {"an unknown key", With("colour", R"("red")"), {"неизвестный ключ «colour»"}},
      {"an unknown bearing type",
       With("bearings", Bearings(kType1 + ", " + kType2 + ", " + kType3 + R"(, "type4": ["1", "2", "3"])")),
       {"неизвестный ключ «bearings.type4»"}},
      {"an unknown key in the result",
       With("result", R"({"diameter": "83", "iterations": "37", "time": "1"})"),
       {"неизвестный ключ «result.time»"}},
      {"a repeated key",
       FileOf([] {
         // With would replace the stiffness it finds, so the second one is added to the list by
         // hand. Its value differs from the first, and the expected refusal shows that neither of
         // the two is silently chosen.
         Members members = kGoodMembers;
         members.emplace_back("stiffness", R"("200")");
         return members;
       }()),
       {"ключ «stiffness» повторяется"}},
      {"a repeated bearing type",
       With("bearings", Bearings(kType1 + ", " + kType2 + ", " + kType3 + ", " + kType2)),
       {"ключ «bearings.type2» повторяется"}},
      {"a repeated key in an object in a list",
       With("bearings", Bearings(R"("type1": ["25", {"a": 1, "a": 2}, "60"], )" + kType2 + ", " + kType3)),
       {"ключ «bearings.type1[1].a» повторяется"}},
      // Values of the wrong kind.
      {"a number for a text", With("stiffness", "100"), {"«stiffness»", "текстом"}},
      {"null for a text", With("bore", "null"), {"«bore»", "текстом"}},
      {"two texts for a bearing type",
       With("bearings", Bearings(kType1 + R"(, "type2": ["60", "110"], )" + kType3)),
       {"«bearings.type2»", "трех текстов"}},
      {"a number among the bearing texts",
       With("bearings", Bearings(kType1 + ", " + kType2 + R"(, "type3": ["100", 220, "330"])")),
       {"«bearings.type3»", "трех текстов"}},
      {"bearings as a list", With("bearings", R"([["25", "45", "60"]])"), {"«bearings»", "«type1», «type2», «type3»"}},
      {"a result that is a text", With("result", R"("83,7")"), {"«result»", "«diameter» и «iterations»"}},
      {"a result with a number",
       With("result", R"({"diameter": 83.7, "iterations": "37"})"),
       {"«result.diameter»", "текстом"}},
      {"a value nested without end",
       With("precision", std::string(100, '[') + std::string(100, ']')),
       {"«precision»", "глубоко"}},
      // Texts not in their lists.
      {"a rear support not in the list", With("rear", R"("4")"), {"«rear»", "«1,1», «2», «3»"}},
      {"a front support not in the list", With("front", R"("1,1,1,1")"), {"«front»", "«1,1», «1,1,1», «2,2», «3»"}},
      {"a method not in the list", With("method", R"("spline")"), {"«method»", "«lagrange», «newton», «linear»"}},
      {"a solver by its index", With("solver", R"("0")"), {"«solver»", "«bisection», «iteration»"}},
      {"a method in capitals", With("method", R"("Lagrange")"), {"«method»", "«lagrange», «newton», «linear»"}},
      // JSON that is not whole or not right.
      {"cut short after a value", good.substr(0, good.find(",\n  \"method\"")), {"обрывается в строке 8"}},
      {"cut short in a text", good.substr(0, good.find("100\"")), {"обрывается в строке 4"}},
      {"cut short after the last key", good.substr(0, good.rfind('}')), {"обрывается в строке 11"}},
      {"a stray word after a value", With("bore", R"("0" x)"), {"ошибка в записи JSON в строке 8, столбце 15"}},
      {"a missing comma",
       FileOf(kGoodMembers).replace(good.find(",\n  \"rear\""), 1, ""),
       {"ошибка в записи JSON в строке 6, столбце 8"}},
      {"a text with a tab typed into it", With("bore", "\"0\t\""), {"ошибка в записи JSON в строке 8"}},
      {"a comment", "// design\n" + good, {"ошибка в записи JSON в строке 1, столбце 1"}},
      {"text after the end", good + "{}\n", {"ошибка в записи JSON в строке 13, столбце 1"}},
      {"a number too large", With("version", "1e99999"), {"число в строке 3, столбце 14 слишком велико"}},
      // Bytes that are not UTF-8 text.
      {"a Windows-1251 letter", With("bore", "\"\xE6\""), {"строке 8, столбце 12", "UTF-8"}},
      {"a Cyrillic key before a bad byte", With("жёсткость", "\"\xE6\""), {"строке 12, столбце 17", "UTF-8"}},
      {"a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, {"строке 1, столбце 1", "UTF-8"}},
      {"NUL bytes", std::string(16, '\0'), {"нулевой байт в строке 1, столбце 1"}},
      {"a NUL byte and more after the end", good + "\0{\"stiffness\": 5}"s, {"нулевой байт в строке 13, столбце 1"}},
      {"a NUL byte after a key", With("bore", "\"0\"\0"s), {"нулевой байт в строке 8, столбце 14"}},
      // Texts the window's fields could not hold as they are.
      {"a NUL written into a text", With("stiffness", R"("100\u0000200")"), {"«stiffness»", "нулевой символ"}},
      {"a NUL written into a bearing text",
       With("bearings", Bearings(kType1 + R"(, "type2": ["60", "1\u00000", "150"], )" + kType3)),
       {"«bearings.type2[1]»", "нулевой символ"}},
      {"a text longer than a field takes",
       With("stiffness", "\"" + std::string(32768, '0') + "\""),
       {"«stiffness»", "длиннее 32767 символов"}},
      {"a bore longer than its field takes", With("bore", "\"" + std::string(40000, '1') + "\""), {"«bore»", "32767"}},
      {"UTF-16", "\xFF\xFE{\0}\0"s, {"строке 1, столбце 1", "UTF-8"}},
  };
  const TempFolder folder;
  // The Cyrillic name also checks that the path appears in the message as it was given. Every case
  // overwrites this one file.
  const std::string path = folder.File("проект.kordmavren");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, c.text);
    // Counted just before the read and compared after it, so a file left open on the way out
    // through an exception shows up in the case that caused it.
    const long openBefore = testing::OpenDescriptorCount();
    ExpectRefusalNaming(RefusalOf(path), path, c.named);
    EXPECT_EQ(testing::OpenDescriptorCount(), openBefore) << "the file was left open";
  }
}

// What is not a file to read, or cannot be read, is refused before any
// parsing, without waiting and without reading what is too large.
TEST(DesignFileErrors, WhatCannotBeReadIsRefusedWithItsReason) {
  // `prepare` runs in the test's own process, before the child starts, so the files it makes and
  // the checks inside it belong to the parent. `withoutRootRights` is for the case that depends on
  // permission bits, which root would pass.
  struct Case {
    const char* what;
    std::function<std::string(const TempFolder&)> prepare;  // returns the path to open
    std::vector<std::string> named;
    bool withoutRootRights = false;
  };
  const Case cases[] = {
      {"a missing file", [](const TempFolder& f) { return f.File("missing.kordmavren"); }, {"файл не найден"}},
      {"a missing folder", [](const TempFolder& f) { return f.File("missing/design.kordmavren"); }, {"файл не найден"}},
      {"a name longer than the system allows",
       [](const TempFolder& f) { return f.File(std::string(NAME_MAX + 1, 'n')); },
       {"слишком длинное имя файла"}},
      {"links that lead round in a loop",
       [](const TempFolder& f) {
         // Each link's target is a bare name, which is resolved from the folder the link is in, so
         // the two lead to each other and no real file is ever reached.
         std::filesystem::create_symlink("b.kordmavren", f.File("a.kordmavren"));
         std::filesystem::create_symlink("a.kordmavren", f.File("b.kordmavren"));
         return f.File("a.kordmavren");
       },
       {"символические ссылки в пути образуют петлю"}},
      {"a folder",
       [](const TempFolder& f) {
         std::filesystem::create_directory(f.File("folder.kordmavren"));
         return f.File("folder.kordmavren");
       },
       {"это папка"}},
      {"a FIFO with no writer",
       [](const TempFolder& f) {
         // Opening a FIFO for reading normally waits until somebody opens it for writing. Nobody
         // does here, so a plain open would hang until the child's time is up.
         EXPECT_EQ(::mkfifo(f.File("pipe.kordmavren").c_str(), 0644), 0);
         return f.File("pipe.kordmavren");
       },
       {"это канал (FIFO)"}},
      {"an endless device", [](const TempFolder&) { return std::string("/dev/zero"); }, {"это устройство"}},
      {"a file nobody may read",
       [](const TempFolder& f) {
         const std::string path = f.File("secret.kordmavren");
         WriteBytes(path, FileOf(kGoodMembers));
         // Mode 0200 leaves the owner only the right to write, so the file exists and has good
         // contents but cannot be opened for reading.
         EXPECT_EQ(::chmod(path.c_str(), 0200), 0);
         return path;
       },
       {"нет доступа к файлу"},
       true},
      {"one byte over the limit",
       [](const TempFolder& f) {
         const std::string path = f.File("large.kordmavren");
         const std::string good = FileOf(kGoodMembers);
         // The padding brings the file to the limit plus one byte. Spaces after the closing brace
         // are valid JSON, so the size is the only thing wrong with it.
         WriteBytes(path, good + std::string(kDesignFileSizeLimit + 1 - good.size(), ' '));
         return path;
       },
       {"больше 1 МБ"}},
      {"a terabyte with nothing written",
       [](const TempFolder& f) {
         const std::string path = f.File("sparse.kordmavren");
         WriteBytes(path, "");
         // The length is 2 to the power 40 bytes, with no data written to the disk. The shift is
         // done in off_t because 1 << 40 does not fit an int.
         EXPECT_EQ(::truncate(path.c_str(), off_t{1} << 40), 0);
         return path;
       },
       {"больше 1 МБ"}},
      // The kernel's symbols: megabytes of text in a file whose size says 0.
      {"a file that tells no size", [](const TempFolder&) { return std::string("/proc/kallsyms"); }, {"больше 1 МБ"}},
  };
  const TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = c.prepare(folder);
    // This file depends on how the kernel was built, so where it is absent the case is passed over
    // with a note; otherwise it would fail with the wrong reason, a file not found.
    if (path.starts_with("/proc/") && !std::filesystem::exists(path)) {
      std::cout << c.what << ": " << path << " is not on this system\n";
      continue;
    }
    // In a child with little time and memory to spare: an open that waits,
    // or a read of the whole file, fails the case instead of stalling it.
    const std::string message = testing::OutcomeInChild(
        [&] {
          // The optional keeps the changed rights for the rest of the lambda, so they cover the
          // read, and leaves the other cases with the rights they have. It is set before the
          // descriptors are counted, so whatever it does itself is not part of the comparison.
          std::optional<testing::UnprivilegedFileAccess> asNobody;
          if (c.withoutRootRights) asNobody.emplace();
          const long openBefore = testing::OpenDescriptorCount();
          const std::string refusal = RefusalOf(path);
          // The lambda only returns text and leaves the judging to the parent. The words put
          // before the refusal of a file left open break the expected opening, so the check below
          // fails and shows them.
          return testing::OpenDescriptorCount() == openBefore ? refusal : "the file was left open: " + refusal;
        },
        {.seconds = 10, .extraAddressSpace = 64 << 20});
    // A wait or an exhausted memory limit must not look like a refusal, which is why the outcome
    // is held to the full opening with its path as well as to the reason.
    ExpectRefusalNaming(message, path, c.named);
  }
}

// The other side of the case one byte over the limit: together they fix the comparison, so a file
// is refused only when it is larger than the limit, not when it is equal to it. The line ends
// after the closing brace add size without changing the design.
TEST(DesignFileErrors, AFileOfExactlyTheLimitOpens) {
  const TempFolder folder;
  const std::string path = folder.File("padded.kordmavren");
  const std::string good = FileOf(kGoodMembers);
  WriteBytes(path, good + std::string(kDesignFileSizeLimit - good.size(), '\n'));
  EXPECT_EQ(ReadDesignFile(path).design.stiffness, "100");
}

// The reason a file could not be read or written, as the messages of the
// design file and the command line give it: the code's words, the number of
// an errno without a code, or the reader's own words as they are.
TEST(DesignFileTexts, ReasonOfAFileErrorIsInWords) {
  // EXDEV stands for the errors that have no words of their own, and its number on Linux is 18.
  // EFBIG is here twice: made from the errno it gets the general words, while the error that
  // brings its own text keeps that text although the number is the same.
  const std::pair<EInOutError, const char*> cases[] = {
      {InOutErrorFromErrno(ENOENT), "файл не найден"},
      {InOutErrorFromErrno(ENOMEM), "не хватает памяти"},
      {InOutErrorFromErrno(ENOSPC), "на диске нет места"},
      {InOutErrorFromErrno(EIO), "ошибка чтения или записи на устройстве"},
      {InOutErrorFromErrno(EFBIG), "файл больше, чем позволяет система"},
      {InOutErrorFromErrno(EXDEV), "ошибка ввода-вывода 18"},
      {EInOutError(EFBIG, "файл больше 1 МБ"), "файл больше 1 МБ"},
      // Causes that share a code, each in its own words.
      {InOutErrorFromErrno(ELOOP), "символические ссылки в пути образуют петлю"},
      {InOutErrorFromErrno(ENAMETOOLONG), "слишком длинное имя файла"},
      {InOutErrorFromErrno(ENOTDIR), "часть пути — не папка"},
      {InOutErrorFromErrno(EINVAL), "недопустимое имя файла"},
      {InOutErrorFromErrno(EROFS), "файловая система доступна только для чтения"},
      {InOutErrorFromErrno(EISDIR), "это папка, а не файл"},
      {InOutErrorFromErrno(EACCES), "нет доступа к файлу"},
      {InOutErrorFromErrno(EBADF), "файл или поток закрыт"},
  };
  for (const auto& [error, reason] : cases) {
    SCOPED_TRACE(error.Message());
    EXPECT_EQ(design_file_texts::ReasonOf(error), reason);
  }
}

// Sets only some inputs and leaves the others at the start-up design's values. The two
// stiffnesses, 100 and 200, tell the old file from the new one, and comparing whole documents
// after a read covers the inputs left alone too.
DesignDocument Document(const char* stiffness, bool withResult) {
  DesignDocument document;
  document.design.stiffness = stiffness;
  document.design.precision = "0,001";
  document.design.bearings = {"25", "45", "60", "60", "110", "150", "100", "220", "330"};
  if (withResult) document.result = DesignResult{"83,7", "37"};
  return document;
}

// Saving over an old file replaces it whole, with the result block only
// when there is a result.
TEST(DesignFileSave, ReplacesTheOldFileWithTheResultOnlyWhenThereIsOne) {
  // DecimalSeparator is one value for the whole process, so the guard has to be there before it is
  // changed, or the change would reach the tests that run later.
  const testing::ProcessWideValuesGuard guard;
  DecimalSeparator = ',';  // the documents'
  const TempFolder folder;
  const std::string path = folder.File("design.kordmavren");
  const DesignDocument withResult = Document("100", true);
  WriteDesignFile(path, withResult);
  EXPECT_NE(ReadBytes(path).find("\"result\""), std::string::npos);
  // Comparing the document read back, and not only the bytes, shows that the design and both
  // result texts survive the round trip.
  EXPECT_EQ(ReadDesignFile(path), withResult);

  // The second save goes to the same path and has no result, so a result block found afterwards
  // could only be left from the first save.
  const DesignDocument withoutResult = Document("200", false);
  const FileStamp stamp = WriteDesignFile(path, withoutResult);
  EXPECT_EQ(ReadBytes(path).find("\"result\""), std::string::npos);
  EXPECT_EQ(ReadDesignFile(path), withoutResult);
  // The stamp returned must describe the file that now bears the name, not the one it replaced.
  EXPECT_EQ(stamp, CurrentStampOf(path));
  // Also catches a helper file left next to the design by either of the two saves.
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"design.kordmavren"});
}

TEST(DesignFileSave, AFailedSaveLeavesTheOldFileWhole) {
  const testing::ProcessWideValuesGuard guard;
  DecimalSeparator = ',';  // the documents'
  // `code` is what EInOutError must carry. The read-only folder and the folder in the file's place
  // both give 5, and a missing folder gives 2.
  struct Case {
    const char* what;
    std::function<std::string(const TempFolder&)> prepare;  // returns the path to save to
    int code;
  };
  const Case cases[] = {
      {"a read-only folder",
       [](const TempFolder& f) {
         std::filesystem::create_directory(f.File("read-only"));
         const std::string path = f.File("read-only/design.kordmavren");
         // The old file has to be saved before the folder loses its write permission. It is the
         // one case with an earlier file, and its contents are what the checks at the end of the
         // loop expect to find.
         WriteDesignFile(path, Document("100", true));
         EXPECT_EQ(::chmod(f.File("read-only").c_str(), 0555), 0);
         return path;
       },
       5},
      {"a folder of that name",
       [](const TempFolder& f) {
         // A folder anybody may write in: only the name is in the way.
         std::filesystem::create_directories(f.File("folder/design.kordmavren/inside"));
         EXPECT_EQ(::chmod(f.File("folder").c_str(), 0777), 0);
         return f.File("folder/design.kordmavren");
       },
       5},
      {"a missing folder", [](const TempFolder& f) { return f.File("missing/design.kordmavren"); }, 2},
  };
  const TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs with the test's own rights; the lesser rights start only around the save, or the old
    // file and the folders could not be prepared.
    const std::string path = c.prepare(folder);
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // What exists differs by case: the missing folder has no names to list, and a folder in the
    // file's place has no bytes to read. Both are noted before the save so that the checks after
    // it compare like with like.
    const bool hadFolder = std::filesystem::exists(parent);
    const std::set<std::string> namesBefore = hadFolder ? NamesIn(parent) : std::set<std::string>{};
    const bool hadFile = std::filesystem::is_regular_file(path);
    const std::string bytesBefore = hadFile ? ReadBytes(path) : "";
    {
      // Root may write into a folder of mode 0555, so without this the read-only case would save
      // and fail. The block ends the lesser rights before the folder and the file are looked at
      // again.
      const testing::UnprivilegedFileAccess asNobody;
      try {
        WriteDesignFile(path, Document("200", false));
        ADD_FAILURE() << "saved";
      } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), c.code) << e.Message();
      }
    }
    if (hadFolder) {
      // The names must be the same as before, so a failed save may neither remove the old file nor
      // leave a partly written one beside it.
      EXPECT_EQ(NamesIn(parent), namesBefore);
    }
    if (hadFile) {
      EXPECT_EQ(ReadBytes(path), bytesBefore);
      // Reading the file again shows that it still opens as the design with its result, as the
      // first case saved it.
      EXPECT_EQ(ReadDesignFile(path), Document("100", true));
    }
  }
  // Removing a file needs write permission on the folder that holds it, so without this a run by
  // an ordinary user could not delete the design inside.
  EXPECT_EQ(::chmod(folder.File("read-only").c_str(), 0755), 0);  // for the clean-up
}

}  // namespace
}  // namespace kord
