#pragma once

class QLocale;

// The decimal separator of a locale as the number conversions use it: its
// one character when that is plain ASCII, "." otherwise.
char DecimalSeparatorOf(const QLocale& locale);

// Sets the core's DecimalSeparator from the user's regional settings
// (LC_ALL / LC_NUMERIC / LANG).
void ReadDecimalSeparatorFromSystem();
