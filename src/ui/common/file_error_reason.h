#pragma once
// Why a file could not be written, in the program's own words and the
// window's language, for the messages that name the file: the system's
// error as the program words it everywhere, never Qt's or the C library's.

#include <QString>

#include "number/errors.h"

QString FileErrorReason(const kord::Error& error);
