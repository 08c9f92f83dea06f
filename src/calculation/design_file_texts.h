#pragma once
// The Russian texts of a design file that cannot be opened. The core has no
// Qt, so they live here rather than with the window's (ui/texts.h); the
// error box shows them as they are. Each reason follows "Проект «...» не
// открыт: " and is followed by a full stop.

#include <sys/stat.h>

#include <string>

#include "io/io_error.h"
#include "io/utf8_text.h"

namespace kord::design_file_texts {

// «a», «b», «c»: the texts a list allows, as the messages name them (the
// command line's too).
template <typename Names>
std::string QuotedList(const Names& names) {
  std::string list;
  for (const char* name : names) list += (list.empty() ? "«" : ", «") + std::string(name) + "»";
  return list;
}

inline std::string NotOpened(const std::string& fileName, const std::string& reason) {
  return "Проект «" + fileName + "» не открыт: " + reason + ".";
}

// Reading the file.
inline constexpr const char* kFileNotFound = "файл не найден";
inline constexpr const char* kAccessDenied = "нет доступа к файлу";
inline constexpr const char* kInvalidName = "недопустимое имя файла";
inline constexpr const char* kTooManyOpenFiles = "открыто слишком много файлов";
inline constexpr const char* kDiskFull = "на диске нет места";
inline std::string InOutError(int code) { return "ошибка ввода-вывода " + std::to_string(code); }
inline constexpr const char* kFolder = "это папка, а не файл";
inline constexpr const char* kFifo = "это канал (FIFO), а не файл";
inline constexpr const char* kDevice = "это устройство, а не файл";
inline constexpr const char* kSocket = "это сокет, а не файл";
inline constexpr const char* kNotRegularFile = "это не обычный файл";
inline constexpr const char* kTooLarge = "файл больше 1 МБ, файлы проектов не бывают такими большими";

// The reason for a failed open, fstat, read or write. The command line says
// the same of the other files it reads and writes.
inline std::string ReasonOf(const EInOutError& error) {
  // An errno without a code of its own keeps its number, which may equal
  // one of the codes (EIO is 5); then the message is not the code's.
  if (error.Message() == InOutErrorMessage(error.ErrorCode())) {
    switch (error.ErrorCode()) {
      case 2:
        return kFileNotFound;
      case 3:
        return kInvalidName;
      case 4:
        return kTooManyOpenFiles;
      case 5:
        return kAccessDenied;
      case 101:
        return kDiskFull;
    }
  }
  return InOutError(error.ErrorCode());
}

// The reason a name that is no regular file is refused, by its mode.
inline const char* KindReason(mode_t mode) {
  if (S_ISDIR(mode)) return kFolder;
  if (S_ISFIFO(mode)) return kFifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return kDevice;
  if (S_ISSOCK(mode)) return kSocket;
  return kNotRegularFile;
}

// The text and its JSON. Lines and columns count from 1.
inline std::string Place(const TextPosition& at) {
  return "в строке " + std::to_string(at.line) + ", столбце " + std::to_string(at.column);
}
inline std::string NotUtf8(const TextPosition& at) { return "текст " + Place(at) + " не в кодировке UTF-8"; }
inline constexpr const char* kEmpty = "файл пуст";
inline std::string EndsTooEarly(std::size_t line) {
  return "файл обрывается в строке " + std::to_string(line) + ", запись JSON не закончена";
}
inline std::string JsonSyntax(const TextPosition& at) { return "ошибка в записи JSON " + Place(at); }
inline std::string NumberTooLarge(const TextPosition& at) { return "число " + Place(at) + " слишком велико"; }
inline constexpr const char* kNotAnObject = "в файле не объект JSON в фигурных скобках";

// The keys. `key` is the key's path: «bearings.type2».
inline std::string NotADesignFile(const std::string& detail) {
  return "это не файл проекта KordMavren (" + detail + ")";
}
inline constexpr const char* kNoFormatKey = "нет ключа «format»";
inline std::string WrongFormat(const char* format) { return "ключ «format» должен быть «" + std::string(format) + "»"; }
inline std::string NoVersion(int supported) {
  return "не указана версия проекта (ключ «version»); программа открывает проекты версии " + std::to_string(supported);
}
inline std::string VersionNotInteger(int supported) {
  return "версия проекта (ключ «version») должна быть целым числом; программа открывает проекты версии " +
         std::to_string(supported);
}
inline std::string UnsupportedVersion(const std::string& version, int supported) {
  return "это проект версии " + version + ", а программа открывает только проекты версии " + std::to_string(supported);
}
inline std::string MissingKey(const std::string& key) { return "нет ключа «" + key + "»"; }
inline std::string UnknownKey(const std::string& key) { return "неизвестный ключ «" + key + "»"; }
inline std::string RepeatedKey(const std::string& key) { return "ключ «" + key + "» повторяется"; }
inline std::string TooDeep(const std::string& key) { return "значение ключа «" + key + "» вложено слишком глубоко"; }
// What a value must be, after "значение ключа «...» должно быть ".
inline std::string WrongKind(const std::string& key, const std::string& expected) {
  return "значение ключа «" + key + "» должно быть " + expected;
}
inline constexpr const char* kText = "текстом в кавычках";
inline constexpr const char* kThreeTexts = "списком из трех текстов в квадратных скобках";
inline std::string ObjectWithKeys(const std::string& keys) { return "объектом с ключами " + keys; }
// `allowed`: the list's texts, each in «», separated by commas.
inline std::string NotInList(const std::string& key, const std::string& allowed) {
  return "значения ключа «" + key + "» нет в списке; допустимы " + allowed;
}

}  // namespace kord::design_file_texts
