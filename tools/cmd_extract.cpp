#include "commands.h"
#include "toolcli.h"

int runExtract(const QStringList &)
{
    tool::printError(QStringLiteral("extract: not available yet"));
    return tool::ExitFailed;
}
