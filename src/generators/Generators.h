#pragma once

// One class generator per language. Each writer appends the lines of the source pane and of the
// example pane to the two writers; the Generate functions keep both panes as lines.

#include "generators/GeneratorFacts.h"
#include "generators/Rules.h"
#include "model/ClassModel.h"

#include <string>

namespace zentaric {

void WriteVB6(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source, PaneWriter& example);
void WriteVBNet(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source, PaneWriter& example);
void WriteCSharp(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source, PaneWriter& example);
// The three Delphi variants share one template and write the unit name.
void WriteDelphi7(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source, PaneWriter& example);
void WriteDelphi2007(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source,
                     PaneWriter& example);
void WriteDelphiNet(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source,
                    PaneWriter& example);
void WriteJava(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source, PaneWriter& example);
void WriteCpp(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source, PaneWriter& example);

GeneratedPanes GenerateVB6(const TClassModel& model);
GeneratedPanes GenerateVBNet(const TClassModel& model);
GeneratedPanes GenerateCSharp(const TClassModel& model);
// The Delphi variant of model.language.
GeneratedPanes GenerateDelphi(const TClassModel& model, const std::string& unitName);
GeneratedPanes GenerateJava(const TClassModel& model);
GeneratedPanes GenerateCpp(const TClassModel& model);

template <class Write, class... Args>
GeneratedPanes keepPanes(Write write, const Args&... args)
{
    PaneWriter source;
    PaneWriter example;
    write(args..., source, example);
    return {source.take(), example.take()};
}

} // namespace zentaric
