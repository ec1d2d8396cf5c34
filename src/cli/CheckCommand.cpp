/*
 * Opens the document named by the operand in a designer and prints a line for each name finding,
 * with an exit code that tells whether there were any.
 */
#include "cli/Commands.h"
#include "cli/Designer.h"

#include "model/NameChecks.h"

namespace zentaric::cli {
namespace {

// Equal to kExitFailed, so the exit code alone does not tell findings from a document that failed
// to open.
constexpr int kExitFindings = 1;

int runCheck(const TArguments& args, TCliIo& io)
{
    const auto model = startDesigner(args.operand(0), io);
    if (!model)
        return kExitFailed;
    const std::vector<TNameFinding> findings = nameFindings(*model);
    for (const TNameFinding& finding : findings)
        io.out << findingLine(finding) << '\n';
    return findings.empty() ? kExitDone : kExitFindings;
}

} // namespace

TCommand checkCommand() { return {"check", {}, {"DOCUMENT"}, &runCheck}; }

} // namespace zentaric::cli
