#ifndef STARTUP_H
#define STARTUP_H

// Choices made at start-up from the system language: which compiled
// translation main() loads and which font family the interface uses.

#include <QLocale>
#include <QString>

namespace startup {

// ":/new/prefix1/cn.qm" for Chinese, ":/new/prefix1/en.qm" for every other language.
QString translationResource(QLocale::Language language);

// "Microsoft YaHei" for Chinese, "Tahoma" for every other language.
QString interfaceFontFamily(QLocale::Language language);

} // namespace startup

#endif // STARTUP_H
