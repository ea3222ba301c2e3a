#include "app/startup.h"

namespace startup {

QString translationResource(QLocale::Language language)
{
    return language == QLocale::Chinese ? QStringLiteral(":/new/prefix1/cn.qm")
                                        : QStringLiteral(":/new/prefix1/en.qm");
}

QString interfaceFontFamily(QLocale::Language language)
{
    return language == QLocale::Chinese ? QStringLiteral("Microsoft YaHei")
                                        : QStringLiteral("Tahoma");
}

} // namespace startup
