/*
 * Turns an error into display text by its runtime type: file errors are reworded, others keep
 * their own message.
 */
#include "ui/common/file_error_reason.h"

#include "calculation/design_file_texts.h"
#include "io/io_error.h"

QString FileErrorReason(const kord::Error& error) {
  if (const auto* file = dynamic_cast<const kord::EInOutError*>(&error)) {
    return QString::fromStdString(kord::design_file_texts::ReasonOf(*file));
  }
  return QString::fromStdString(error.Message());
}
