/*
 * Drives a designer session from command-line arguments. startDesigner builds the front and
 * session together and shows the document. The options then set the comment form and, where asked,
 * fill the enumeration and structure code held by the session, which finally generates into two
 * pane writers. Messages go to io.err and printed lines to io.out, so the two can be redirected
 * separately.
 */
#include "cli/Designer.h"

#include "base/TextCoding.h"

namespace zentaric::cli {

const TOption kCommentsOption{"--comments", "xml|normal|none", {"xml", "normal", "none"}};

void showMessage(TCliIo& io, std::string_view text) { io.err << messageText(text) << '\n'; }

void showMessage(TCliIo& io, const TOutcome& outcome) { showMessage(io, outcome.text); }

void printLines(TCliIo& io, const Lines& lines)
{
    for (const std::string& line : lines)
        io.out << line << '\n';
}

void TCliFront::showMessage(const TOutcome& message) { cli::showMessage(io_, message); }

// The session's initialiser takes front, so front must stay declared before session; with the
// members swapped, the session would be handed a front that is not yet constructed.
TCliDesigner::TCliDesigner(TCliIo& io, const TArguments& args) : front(io, args.value("--unit")) {}

std::unique_ptr<TCliDesigner> startDesigner(const TArguments& args, TCliIo& io)
{
    auto designer = std::make_unique<TCliDesigner>(io, args);
    if (!designer->session.firstShow(args.operand(0)))
        return nullptr;
    return designer;
}

void applyCommentsOption(const TArguments& args, TDesignerSession& session)
{
    // Without the option the session keeps the comment form it has. The last branch takes "none",
    // and would also take a form added to kCommentsOption but not handled here.
    const auto value = args.value(kCommentsOption.name);
    if (!value)
        return;
    if (*value == "xml")
        session.setCommentStyle(TCommentStyle::XmlFormat);
    else if (*value == "normal")
        session.setCommentStyle(TCommentStyle::NormalForm);
    else
        session.setCommentStyle(TCommentStyle::NoComments);
}

std::optional<GeneratedPanes> generateAsAsked(const TArguments& args, TDesignerSession& session)
{
    PaneWriter source;
    PaneWriter example;
    if (!generateAsAsked(args, session, source, example))
        return std::nullopt;
    return GeneratedPanes{source.take(), example.take()};
}

bool generateAsAsked(const TArguments& args, TDesignerSession& session, PaneWriter& source, PaneWriter& example)
{
    // The options go in first because generate is given only the writers: the comment form,
    // enumeration and structure reach it through the session.
    applyGenerateOptions(args, session);
    return session.generate(source, example).ok();
}

void applyGenerateOptions(const TArguments& args, TDesignerSession& session)
{
    // The enumeration and structure generators read the comment form too, so it is set first.
    applyCommentsOption(args, session);
    if (args.has("--enum")) {
        // Without a name the code is replaced by nothing, as the dialog's button leaves it.
        const TResult<Lines> generated = showEnumDialogAndReplaceCode(session);
        session.setEnumCode(generated ? generated.value() : Lines{});
    }
    if (args.has("--struct"))
        session.setStructCode(showStructDialogAndRegenerate(session));
}

TResult<Lines> showEnumDialogAndReplaceCode(TDesignerSession& session)
{
    session.showEnumDialog();
    return session.generateEnum();
}

Lines showStructDialogAndRegenerate(TDesignerSession& session)
{
    session.showStructDialog();
    return session.generateStruct();
}

} // namespace zentaric::cli
