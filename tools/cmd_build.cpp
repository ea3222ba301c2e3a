#include "commands.h"
#include "toolcli.h"

int runBuild(const QStringList &)
{
    tool::printError(QStringLiteral("build: not available yet"));
    return tool::ExitFailed;
}
