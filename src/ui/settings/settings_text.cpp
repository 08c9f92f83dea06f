#include "ui/settings/settings_text.h"

#include <QByteArrayList>
#include <QStringList>

namespace {

const QString kGeneralSection = QStringLiteral("General");
const QString kBytesStart = QStringLiteral("@ByteArray(");
const QString kNone = QStringLiteral("@Invalid()");

bool IsHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int DigitValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// One text as QSettings writes it: UTF-8, or for bytes each byte of 0x80 and
// above as "\x..", control characters as "\x..", '"' and '\' after a '\',
// and in quotes when it holds ';', ',' or '=' or starts or ends with a space.
// A hexadecimal digit right after a "\x.." is written as one too, or it
// would be read as part of it.
QByteArray Escaped(const QString& text, bool asBytes) {
  QByteArray out;
  bool quoted = text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
  bool afterHex = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == ';' || c == ',' || c == '=') quoted = true;
    if ((afterHex && IsHexDigit(c)) || c < 0x20 || c == 0x7F || (asBytes && c >= 0x80)) {
      out += "\\x" + QByteArray::number(c, 16);
      afterHex = true;
      continue;
    }
    afterHex = false;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // A character outside the BMP is a surrogate pair, encoded together.
      const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      out += text.mid(i, units).toUtf8();
      i += units - 1;
    }
  }
  return quoted ? '"' + out + '"' : out;
}

// Reads a written value as QSettings does: escapes, quotes, and commas that
// split a list outside quotes. Spaces around an unquoted part are not part
// of it.
class ValueReader {
 public:
  explicit ValueReader(const QByteArray& written) : in_(written) {}

  // The parts; one for a value that is no list.
  QStringList Parts() {
    SkipSpaces();
    while (i_ < in_.size()) {
      const char c = in_[i_++];
      if (c == '\\') {
        Escape();
      } else if (c == '"') {
        Flush();
        inQuotes_ = !inQuotes_;
        partQuoted_ = true;
        if (!inQuotes_) SkipSpaces();
      } else if (c == ',' && !inQuotes_) {
        EndPart();
        SkipSpaces();
      } else {
        plain_ += c;
      }
    }
    EndPart();
    return parts_;
  }

 private:
  void SkipSpaces() {
    while (i_ < in_.size() && (in_[i_] == ' ' || in_[i_] == '\t')) ++i_;
  }

  // Bytes between escapes are UTF-8.
  void Flush() {
    part_ += QString::fromUtf8(plain_);
    plain_.clear();
  }

  void Escape() {
    Flush();
    if (i_ >= in_.size()) return;
    const char c = in_[i_++];
    static constexpr char kNamed[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                         {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    for (const auto& named : kNamed) {
      if (c == named[0]) {
        part_ += QLatin1Char(named[1]);
        kept_ = part_.size();
        return;
      }
    }
    if (c == 'x' || (c >= '0' && c <= '7')) {
      const int base = c == 'x' ? 16 : 8;
      char16_t value = c == 'x' ? 0 : c - '0';
      bool any = c != 'x';
      while (i_ < in_.size() && (base == 16 ? IsHexDigit(in_[i_]) : in_[i_] >= '0' && in_[i_] <= '7')) {
        value = static_cast<char16_t>(value * base + DigitValue(in_[i_++]));
        any = true;
      }
      if (any) part_ += QChar(value);
    }
    // A line end after '\' continues the line; any other character is dropped.
    kept_ = part_.size();
  }

  void EndPart() {
    Flush();
    if (!partQuoted_) {
      while (part_.size() > kept_ && (part_.back() == QLatin1Char(' ') || part_.back() == QLatin1Char('\t'))) {
        part_.chop(1);
      }
    }
    parts_ << part_;
    part_.clear();
    kept_ = 0;
    partQuoted_ = false;
  }

  const QByteArray& in_;
  qsizetype i_ = 0;
  QByteArray plain_;
  QString part_;
  qsizetype kept_ = 0;  // the part's length up to its last escape, which keeps its spaces
  bool inQuotes_ = false;
  bool partQuoted_ = false;
  QStringList parts_;
};

}  // namespace

SettingsEntries SettingsFromText(const QByteArray& text) {
  SettingsEntries entries;
  QString group;
  for (const QByteArray& line : text.split('\n')) {
    const QByteArray entry = line.trimmed();
    if (entry.isEmpty() || entry.startsWith(';')) continue;
    if (entry.startsWith('[')) {
      const qsizetype end = entry.indexOf(']');
      const QString section = QString::fromUtf8(entry.mid(1, end < 0 ? -1 : end - 1)).trimmed();
      group = section.compare(kGeneralSection, Qt::CaseInsensitive) == 0 ? QString() : section + QLatin1Char('/');
      continue;
    }
    const qsizetype equals = entry.indexOf('=');
    if (equals <= 0) continue;
    entries.insert(group + QString::fromUtf8(entry.left(equals).trimmed()), entry.mid(equals + 1));
  }
  return entries;
}

QByteArray SettingsText(const SettingsEntries& entries) {
  QMap<QString, QByteArray> sections;
  for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
    const qsizetype slash = entry.key().indexOf(QLatin1Char('/'));
    const QString section = slash < 0 ? kGeneralSection : entry.key().left(slash);
    sections[section] += entry.key().mid(slash + 1).toUtf8() + '=' + entry.value() + '\n';
  }
  QByteArray text;
  const auto add = [&](const QString& section) {
    if (!text.isEmpty()) text += '\n';
    text += '[' + section.toUtf8() + "]\n" + sections.take(section);
  };
  if (sections.contains(kGeneralSection)) add(kGeneralSection);
  while (!sections.isEmpty()) add(sections.firstKey());
  return text;
}

QVariant SettingsValue(const QByteArray& written) {
  const QStringList parts = ValueReader(written).Parts();
  if (parts.size() > 1) return parts;
  const QString& text = parts.front();
  if (text.startsWith(kBytesStart) && text.endsWith(QLatin1Char(')'))) {
    return text.mid(kBytesStart.size(), text.size() - kBytesStart.size() - 1).toLatin1();
  }
  if (text.startsWith(QStringLiteral("@@"))) return text.mid(1);
  if (text.startsWith(QLatin1Char('@'))) return QVariant();  // @Invalid(), or a kind the program does not keep
  return text;
}

QByteArray WrittenSettingsValue(const QVariant& value) {
  if (!value.isValid()) return kNone.toLatin1();
  if (value.typeId() == QMetaType::QByteArray) {
    return Escaped(kBytesStart + QString::fromLatin1(value.toByteArray()) + QLatin1Char(')'), true);
  }
  if (value.typeId() == QMetaType::QStringList) {
    const QStringList texts = value.toStringList();
    if (texts.isEmpty()) return kNone.toLatin1();
    QByteArrayList written;
    for (const QString& text : texts) written << Escaped(text, false);
    return written.join(", ");
  }
  QString text = value.toString();
  if (text.startsWith(QLatin1Char('@'))) text.prepend(QLatin1Char('@'));
  return Escaped(text, false);
}
