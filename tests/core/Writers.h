#pragma once

// The ways the designer writes a file, for the tables of write faults and of write targets.

#include "documents/ClassDocument.h"
#include "documents/ClassFileExport.h"
#include "languages/ByLanguage.h"

#include <optional>
#include <string>

namespace zentaric_test {

// One way of writing a file from the designer: its target for a confirmed name, and its message.
struct Writer {
    const char* name;
    std::string (*target)(const std::string& confirmed); // the file written for that name
    std::optional<std::string> (*write)(const zentaric::TClassModel& model, const std::string& confirmed);
    std::string (*message)(const std::string& target, const std::string& reason);
};

namespace writers {
using namespace zentaric;

inline const Writer kAll[] = {
    {"class document",
     [](const std::string& confirmed) { return CompleteDocumentName(confirmed); },
     [](const TClassModel& m, const std::string& confirmed) {
         const TResult<std::string> saved = SaveClassDocument(m, confirmed);
         return saved ? std::nullopt : std::optional<std::string>(saved.failure().text);
     },
     [](const std::string& target, const std::string& reason) {
         return "Die Datei \"" + target + "\" kann nicht geschrieben werden: " + reason;
     }},
    {"class file export",
     [](const std::string& confirmed) { return exportFileName(*exportFormat(TTargetLanguage::VB6), confirmed); },
     [](const TClassModel& m, const std::string& confirmed) -> std::optional<std::string> {
         const TExportResult r = exportClassFile(TTargetLanguage::VB6, m.className, {"Option Explicit"}, confirmed);
         return r ? std::nullopt : std::optional<std::string>(r.failure().text);
     },
     [](const std::string& target, const std::string& reason) { return formatMessage(kCannotCreateFile, {target, reason}); }},
};
} // namespace writers

inline constexpr const auto& kWriters = writers::kAll;

} // namespace zentaric_test
