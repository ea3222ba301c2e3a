#include "commands.h"
#include "toolcli.h"

int runSingleTrack(const QStringList &)
{
    tool::printError(QStringLiteral("single-track: not available yet"));
    return tool::ExitFailed;
}
