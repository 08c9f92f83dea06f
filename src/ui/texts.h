#pragma once
// The window's texts that are not part of a form: captions the code switches
// between, status texts, and what it writes to standard error.

#include <QString>

namespace ui_texts {

inline const QString kRunCaption = QStringLiteral("Расчет");
inline const QString kStopCaption = QStringLiteral("Стоп");
inline const QString kClearingStatus = QStringLiteral("Очистка...");
inline const QString kGridDiameterTitle = QStringLiteral("d, мм");
inline const QString kGridStiffnessTitle = QStringLiteral("jп, даН/мкм");

// One line on standard error when the bearing data cannot be read:
// %1 the file name, %2 the reason.
inline const QString kDataFileFailure = QStringLiteral("KordMavren: cannot read \"%1\": %2");

}  // namespace ui_texts
