// The program's clock as the desktop's date and time type.
#pragma once

#include <QDateTime>

// The current moment of the program's clock (support/Clock.h), in UTC.
QDateTime Now();
