#pragma once
// A window text written in Russian, the source language, and translated where
// it is used. The texts are constants made before any translator is
// installed, so the look-up waits for the moment a text is shown. lupdate
// finds each one by the QT_TRANSLATE_NOOP it is written with.

#include <QCoreApplication>
#include <QString>
#include <string>
#include <utility>

struct UiText {
  // The context every text of texts.h is translated in.
  static constexpr char kContext[] = "ui_texts";

  const char* source;

  operator QString() const { return QCoreApplication::translate(kContext, source); }
  template <typename... Args>
  QString arg(Args&&... args) const {
    return QString(*this).arg(std::forward<Args>(args)...);
  }
  std::string toStdString() const { return QString(*this).toStdString(); }
};
