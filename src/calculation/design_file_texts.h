#pragma once
// The texts of a design file that cannot be opened, in Russian or in the
// window's language (model/translatable_text.h). The core has no Qt, so they
// live here rather than with the window's (ui/texts.h); the error box shows
// them as they are. Each reason follows "Проект «...» не открыт: " and is
// followed by a full stop.

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "io/io_error.h"
#include "io/utf8_text.h"
#include "model/translatable_text.h"

namespace kord::design_file_texts {

// The context of these texts (KORD_TEXT) for their translation.
inline constexpr char kContext[] = "kord::design_file";

template <typename... Arguments>
std::string Translated(const char* source, const Arguments&... arguments) {
  return TranslatedText(kContext, source, arguments...);
}

// «a», «b», «c»: the texts a list allows, as the messages name them (the
// command line's too).
template <typename Names>
std::string QuotedList(const Names& names) {
  std::string list;
  for (const char* name : names) {
    list += (list.empty() ? "" : ", ") + Translated(KORD_TEXT("kord::design_file", "«%1»"), name);
  }
  return list;
}

inline std::string NotOpened(const std::string& fileName, const std::string& reason) {
  return Translated(KORD_TEXT("kord::design_file", "Проект «%1» не открыт: %2."), fileName, reason);
}

// The reason for a failed open, fstat, read or write. The command line says
// the same of the other files it reads and writes.
inline std::string ReasonOf(const EInOutError& error) {
  // The system's own cause first, where a code covers several.
  switch (error.SystemError()) {
    case ELOOP:
      return Translated(KORD_TEXT("kord::design_file", "символические ссылки в пути образуют петлю"));
    case ENAMETOOLONG:
      return Translated(KORD_TEXT("kord::design_file", "слишком длинное имя файла"));
    case ENOTDIR:
      return Translated(KORD_TEXT("kord::design_file", "часть пути — не папка"));
    case EROFS:
      return Translated(KORD_TEXT("kord::design_file", "файловая система доступна только для чтения"));
    case EISDIR:
      return Translated(KORD_TEXT("kord::design_file", "это папка, а не файл"));
    case EBADF:
      return Translated(KORD_TEXT("kord::design_file", "файл или поток закрыт"));
    case ENOMEM:
      return Translated(KORD_TEXT("kord::design_file", "не хватает памяти"));
    case EFBIG:
      return Translated(KORD_TEXT("kord::design_file", "файл больше, чем позволяет система"));
    case EIO:
      return Translated(KORD_TEXT("kord::design_file", "ошибка чтения или записи на устройстве"));
  }
  const int code = error.ErrorCode();
  const std::string number = std::to_string(code);
  if (error.Message() == InOutErrorMessage(code)) {
    switch (code) {
      case 2:
        return Translated(KORD_TEXT("kord::design_file", "файл не найден"));
      case 3:
        return Translated(KORD_TEXT("kord::design_file", "недопустимое имя файла"));
      case 4:
        return Translated(KORD_TEXT("kord::design_file", "открыто слишком много файлов"));
      case 5:
        return Translated(KORD_TEXT("kord::design_file", "нет доступа к файлу"));
      case 8:
        return Translated(KORD_TEXT("kord::design_file", "не хватает памяти"));
      case 101:
        return Translated(KORD_TEXT("kord::design_file", "на диске нет места"));
    }
  } else if (error.Message() != "I/O error " + number) {
    // Neither the code's message nor that of an errno without a code of its
    // own, which keeps its number (EIO is 5): the reader's own words (a data
    // file too large).
    return error.Message();
  }
  return Translated(KORD_TEXT("kord::design_file", "ошибка ввода-вывода %1"), number);
}

// The reason a name that is no regular file is refused, by its mode.
inline std::string KindReason(mode_t mode) {
  if (S_ISDIR(mode)) return Translated(KORD_TEXT("kord::design_file", "это папка, а не файл"));
  if (S_ISFIFO(mode)) return Translated(KORD_TEXT("kord::design_file", "это канал (FIFO), а не файл"));
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Translated(KORD_TEXT("kord::design_file", "это устройство, а не файл"));
  if (S_ISSOCK(mode)) return Translated(KORD_TEXT("kord::design_file", "это сокет, а не файл"));
  return Translated(KORD_TEXT("kord::design_file", "это не обычный файл"));
}

inline std::string TooLarge() {
  return Translated(KORD_TEXT("kord::design_file", "файл больше 1 МБ, файлы проектов не бывают такими большими"));
}

// The text and its JSON. Lines and columns count from 1.
inline std::string NotUtf8(const TextPosition& at) {
  return Translated(KORD_TEXT("kord::design_file", "текст в строке %1, столбце %2 не в кодировке UTF-8"),
                    std::to_string(at.line), std::to_string(at.column));
}
inline std::string Empty() { return Translated(KORD_TEXT("kord::design_file", "файл пуст")); }
inline std::string EndsTooEarly(std::size_t line) {
  return Translated(KORD_TEXT("kord::design_file", "файл обрывается в строке %1, запись JSON не закончена"),
                    std::to_string(line));
}
inline std::string JsonSyntax(const TextPosition& at) {
  return Translated(KORD_TEXT("kord::design_file", "ошибка в записи JSON в строке %1, столбце %2"),
                    std::to_string(at.line), std::to_string(at.column));
}
inline std::string NulByte(const TextPosition& at) {
  return Translated(KORD_TEXT("kord::design_file", "нулевой байт в строке %1, столбце %2"), std::to_string(at.line),
                    std::to_string(at.column));
}
inline std::string NumberTooLarge(const TextPosition& at) {
  return Translated(KORD_TEXT("kord::design_file", "число в строке %1, столбце %2 слишком велико"),
                    std::to_string(at.line), std::to_string(at.column));
}
inline std::string NotAnObject() {
  return Translated(KORD_TEXT("kord::design_file", "в файле не объект JSON в фигурных скобках"));
}

// The keys. `key` is the key's path: «bearings.type2».
inline std::string NoFormatKey() {
  return Translated(KORD_TEXT("kord::design_file", "это не файл проекта KordMavren (нет ключа «format»)"));
}
inline std::string WrongFormat(const char* format) {
  return Translated(KORD_TEXT("kord::design_file", "это не файл проекта KordMavren (ключ «format» должен быть «%1»)"),
                    format);
}
inline std::string NoVersion(const std::string& supported) {
  return Translated(KORD_TEXT("kord::design_file",
                              "не указана версия проекта (ключ «version»); программа открывает проекты версий %1"),
                    supported);
}
inline std::string VersionNotInteger(const std::string& supported) {
  return Translated(KORD_TEXT("kord::design_file",
                              "версия проекта (ключ «version») должна быть целым числом; программа открывает "
                              "проекты версий %1"),
                    supported);
}
inline std::string UnsupportedVersion(const std::string& version, const std::string& supported) {
  return Translated(
      KORD_TEXT("kord::design_file", "это проект версии %1, а программа открывает только проекты версий %2"), version,
      supported);
}
inline std::string MissingKey(const std::string& key) {
  return Translated(KORD_TEXT("kord::design_file", "нет ключа «%1»"), key);
}
inline std::string UnknownKey(const std::string& key) {
  return Translated(KORD_TEXT("kord::design_file", "неизвестный ключ «%1»"), key);
}
inline std::string RepeatedKey(const std::string& key) {
  return Translated(KORD_TEXT("kord::design_file", "ключ «%1» повторяется"), key);
}
inline std::string TooDeep(const std::string& key) {
  return Translated(KORD_TEXT("kord::design_file", "значение ключа «%1» вложено слишком глубоко"), key);
}
// What a value must be.
inline std::string NotText(const std::string& key) {
  return Translated(KORD_TEXT("kord::design_file", "значение ключа «%1» должно быть текстом в кавычках"), key);
}
inline std::string NotThreeTexts(const std::string& key) {
  return Translated(
      KORD_TEXT("kord::design_file", "значение ключа «%1» должно быть списком из трех текстов в квадратных скобках"),
      key);
}
inline std::string NulInText(const std::string& key) {
  return Translated(KORD_TEXT("kord::design_file", "в тексте ключа «%1» есть нулевой символ (\\u0000)"), key);
}
inline std::string TextTooLong(const std::string& key, std::size_t longest) {
  return Translated(KORD_TEXT("kord::design_file", "текст ключа «%1» длиннее %2 символов"), key,
                    std::to_string(longest));
}
// `keys`: the keys' QuotedList.
inline std::string NotObjectWithKeys(const std::string& key, const std::string& keys) {
  return Translated(KORD_TEXT("kord::design_file", "значение ключа «%1» должно быть объектом с ключами %2"), key, keys);
}
inline std::string ResultNotObject() {
  return Translated(KORD_TEXT("kord::design_file",
                              "значение ключа «result» должно быть объектом с ключами «diameter» и «iterations»"));
}
// A value of the right kind that the input does not take; `why` is the
// input's own sentence, without its full stop.
inline std::string ValueRefused(const std::string& key, const std::string& why) {
  return Translated(KORD_TEXT("kord::design_file", "значение ключа «%1» не принято: %2"), key, why);
}
// `allowed`: the list's QuotedList.
inline std::string NotInList(const std::string& key, const std::string& allowed) {
  return Translated(KORD_TEXT("kord::design_file", "значения ключа «%1» нет в списке; допустимы %2"), key, allowed);
}

}  // namespace kord::design_file_texts
