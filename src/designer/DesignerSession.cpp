/*
 * Runs the designer's work on one class model: editing with undo, documents, generation, export,
 * class file updates and the start of a compile. A list edit is checked first, then done by a
 * small helper that also tells the listeners, then recorded with closures that call the same
 * helpers, so undo and redo reach the listeners like the first edit did. The notices go through
 * changed when the design itself is altered, which raises the revision, and through tell when it
 * is not. An export leaves its path, line tags, header length and name check behind, and the
 * compile functions work from these, so a compile follows an export. Opening a document or
 * starting without one drops the history, whose steps hold rows and values of the design before.
 */
#include "designer/DesignerSession.h"

#include "base/TextCoding.h"
#include "designer/DocumentHeap.h"
#include "documents/ClassDocument.h"
#include "languages/Languages.h"
#include "model/MessageFormat.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <filesystem>
#include <system_error>
#include <type_traits>

namespace zentaric {
namespace {

// "C# Klasse|*.cs" in the form a file dialog takes: "C# Klasse (*.cs)".
std::string dialogFilter(std::string_view filter)
{
    // Without a bar, the whole text stands in both places, because npos + 1 wraps round to 0.
    const std::size_t bar = filter.find('|');
    return std::string(filter.substr(0, bar)) + " (" + std::string(filter.substr(bar + 1)) + ")";
}

// The list of the model that holds entries of this kind.
std::vector<TPropertyEntry>& entriesOf(TClassModel& m, const TPropertyEntry*) { return m.properties; }
std::vector<TMethodEntry>& entriesOf(TClassModel& m, const TMethodEntry*) { return m.methods; }
std::vector<TEventEntry>& entriesOf(TClassModel& m, const TEventEntry*) { return m.events; }
std::vector<std::string>& entriesOf(TClassModel& m, const std::string*) { return m.imports; }
std::vector<TEnumMember>& entriesOf(TClassModel& m, const TEnumMember*) { return m.enumModel.members; }
std::vector<TStructMember>& entriesOf(TClassModel& m, const TStructMember*) { return m.structModel.members; }

// The pointer only selects the overload by its type and is never read. The pairing of type and
// list must agree with entriesOf and visitList, or a notice would name another list than the one
// changed.
constexpr TDesignList listOf(const TPropertyEntry*) { return TDesignList::Properties; }
constexpr TDesignList listOf(const TMethodEntry*) { return TDesignList::Methods; }
constexpr TDesignList listOf(const TEventEntry*) { return TDesignList::Events; }
constexpr TDesignList listOf(const std::string*) { return TDesignList::Imports; }
constexpr TDesignList listOf(const TEnumMember*) { return TDesignList::EnumMembers; }
constexpr TDesignList listOf(const TStructMember*) { return TDesignList::StructMembers; }

// Calls VISIT with the list of the model named LIST.
template <class Model, class Visit>
decltype(auto) visitList(Model& m, TDesignList list, Visit&& visit)
{
    // VISIT is instantiated for all six lists and must return the same type for each.
    switch (list) {
    case TDesignList::Imports:
        return visit(m.imports);
    case TDesignList::Properties:
        return visit(m.properties);
    case TDesignList::Methods:
        return visit(m.methods);
    case TDesignList::Events:
        return visit(m.events);
    case TDesignList::EnumMembers:
        return visit(m.enumModel.members);
    // Leaves the switch for the return below, which gives the function a result on every path.
    case TDesignList::StructMembers:
        break;
    }
    return visit(m.structModel.members);
}

// Indexed by the value of the enum, so the names must stand in the order of TDesignList.
const char* entryName(TDesignList list)
{
    static constexpr const char* names[] = {kEntryImport,    kEntryProperty,   kEntryMethod,
                                            kEntryEvent,     kEntryEnumMember, kEntryStructMember};
    return names[static_cast<int>(list)];
}

const char* listName(TDesignList list)
{
    static constexpr const char* names[] = {kListImports, kListProperties,   kListMethods,
                                            kListEvents,  kListEnumMembers, kListStructMembers};
    return names[static_cast<int>(list)];
}

std::string stepText(const char* form, const char* what) { return formatMessage(form, {what}); }

// The name a duplicate is told apart by.
std::string& nameOf(TPropertyEntry& e) { return e.name; }
std::string& nameOf(TMethodEntry& e) { return e.name; }
std::string& nameOf(TEventEntry& e) { return e.name; }
std::string& nameOf(std::string& import) { return import; }
std::string& nameOf(TEnumMember& e) { return e.name; }
std::string& nameOf(TStructMember& e) { return e.name; }

// Lets names that differ only in case count as the same. The cast to unsigned char is needed
// because tolower is undefined for negative values other than EOF.
std::string folded(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "Name" and "Name7" give "Name2", "Name3", ...: the first that TAKEN does not hold.
std::string freeName(const std::string& name, const std::vector<std::string>& taken)
{
    // A name made of digits alone has an empty stem, so "42" gives "2" when that is free.
    std::size_t stemEnd = name.size();
    while (stemEnd > 0 && std::isdigit(static_cast<unsigned char>(name[stemEnd - 1])))
        --stemEnd;
    const std::string stem = name.substr(0, stemEnd);
    // TAKEN must hold folded names, as only the candidate is folded here. The loop ends because
    // TAKEN is finite: with "name2" and "name7" taken, "Name7" gives "Name3".
    for (std::size_t number = 2;; ++number) {
        std::string candidate = stem + std::to_string(number);
        if (std::ranges::find(taken, folded(candidate)) == taken.end())
            return candidate;
    }
}

} // namespace

std::string TDesignerSession::fieldStepText(TDesignField field)
{
    // In the order of TDesignField, whose value is the index; a new field needs its name at the
    // same place.
    static constexpr const char* names[] = {
        kFieldLanguage,       kFieldClassName,         kFieldBaseClass,     kFieldClassModifier,
        kFieldCommentStyle,   kFieldClassAccessLevel,  kFieldTodoComments,  kFieldNamespace,
        kFieldEnumName,       kFieldEnumFlags,         kFieldEnumAccessLevel, kFieldStructName,
        kFieldStructAccessLevel, kFieldEnumCode,       kFieldStructCode};
    return stepText(kStepChange, names[static_cast<int>(field)]);
}

bool TDesignerSession::mergesTyping(TDesignField field)
{
    switch (field) {
    case TDesignField::ClassName:
    case TDesignField::BaseClass:
    case TDesignField::NamespaceName:
    case TDesignField::EnumName:
    case TDesignField::StructName:
    case TDesignField::EnumCode:
    case TDesignField::StructCode:
        return true;
    default:
        return false;
    }
}

// Nothing is recorded while a step is undone or redone, so a replay cannot push new steps onto the
// history that is running it.
void TDesignerSession::record(TUndoStep step)
{
    if (!replaying_)
        history_.push(std::move(step));
}

// The flag spans the whole replay, and the history notice follows once it is down, so a listener
// that edits in answer to that notice is recorded again. The replayed edits raise the revision
// themselves; this notice does not.
void TDesignerSession::undo()
{
    replaying_ = true;
    history_.undo();
    replaying_ = false;
    tell(TDesignChange::of(TDesignChange::Kind::History));
}

void TDesignerSession::redo()
{
    replaying_ = true;
    history_.redo();
    replaying_ = false;
    tell(TDesignChange::of(TDesignChange::Kind::History));
}

// Closes the group that beginStep opened. It has to be called also when the edit in between was
// refused, as duplicateEntry does.
void TDesignerSession::endStep()
{
    history_.endGroup();
    tell(TDesignChange::of(TDesignChange::Kind::History));
}

// Tells nobody by itself; the callers here follow it with a Document notice.
void TDesignerSession::resetHistory() { history_.clear(); }

// The listener is kept by its address and must live as long as its subscription. Ids count up and
// are not reused, so an old subscription cannot remove a later listener.
TDesignSubscription TDesignerSession::subscribe(IDesignListener& listener)
{
    const std::uint64_t id = listeners_->nextId++;
    listeners_->entries.emplace_back(id, &listener);
    return TDesignSubscription(listeners_, id);
}

void TDesignerSession::toListeners(void (IDesignListener::*told)(const TDesignChange&), const TDesignChange& change)
{
    // A copy: a listener may leave, or another join, while they are told; one that left is not told.
    const auto entries = listeners_->entries;
    // With listeners 1, 2 and 3, if 1 makes 2 leave, 2 is skipped and 3 is still told. One that
    // joins during the round hears only of later changes.
    for (const auto& [id, listener] : entries) {
        const std::uint64_t wanted = id;
        if (std::ranges::any_of(listeners_->entries, [wanted](const auto& e) { return e.first == wanted; }))
            (listener->*told)(change);
    }
}

void TDesignerSession::changing(const TDesignChange& change) { toListeners(&IDesignListener::designChanging, change); }

// The revision is raised before the listeners are told, so they already see the new number when
// they ask for it.
void TDesignerSession::changed(const TDesignChange& change)
{
    ++revision_;
    tell(change);
}

void TDesignerSession::tell(const TDesignChange& change) { toListeners(&IDesignListener::designChanged, change); }

// Choosing the start language records an undo step; starting without a document afterwards clears
// it, so a new designer has nothing to undo. The result is false only when a given document could
// not be opened, and then the start design stays.
bool TDesignerSession::firstShow(const std::optional<std::string>& documentPath)
{
    selectLanguage(static_cast<int>(kStartLanguage));
    startWithoutDocument();
    return !documentPath || openDocument(*documentPath);
}

void TDesignerSession::startWithoutDocument()
{
    resetHistory();
    if (keepsSaved_)
        document_.startWithoutDocument(model_);
    else
        document_.setDocument(std::string());
    tell(TDesignChange::of(TDesignChange::Kind::Document));
}

// A list that the profile does not name keeps what it held, so the result depends on the profiles
// applied before. readDocument builds on this by applying the start language first. The return
// types are derived again in any case, also for a null profile.
void TDesignerSession::applyChoices(const TLanguageProfile* profile)
{
    if (profile) {
        choices_.propertyTypes = profile->propertyTypes;
        if (profile->classModifiers)
            choices_.classModifiers = sortedForDisplay(*profile->classModifiers);
        if (profile->classAccessLevels)
            choices_.classAccessLevels = *profile->classAccessLevels;
        if (profile->methodModifiers)
            choices_.methodModifiers = *profile->methodModifiers;
        if (profile->exportPattern)
            exportDialog_.filter = *profile->exportPattern;
    }
    choices_.returnTypes = returnTypesFor(choices_.propertyTypes);
}

void TDesignerSession::selectLanguage(int languageIndex)
{
    // The profile's rules decide which fields change; each that did is told, then the choice.
    const TLanguageState before = languageState();
    // Alters the model without telling anyone. putLanguageState below writes the same values once
    // more and gives the notices.
    const std::optional<std::string> notice = applyProfileToModel(model_, languageIndex);
    applyChoices(languageProfile(languageIndex));
    const TLanguageState after = languageState();
    putLanguageState(after, &before);
    // The second argument is the state being left, so undo passes the later state and redo the
    // earlier one. The step also brings back the choice lists and the export dialog, not just the
    // model's fields.
    record({kStepLanguage, [this, before, after] { putLanguageState(before, &after); },
            [this, before, after] { putLanguageState(after, &before); }, -1});
    if (notice)
        show(TOutcome::notice(*notice));
}

TDesignerSession::TLanguageState TDesignerSession::languageState() const
{
    return {model_.language, model_.commentStyle, model_.classAccessLevel, model_.enumCode, choices_, exportDialog_};
}

// Everything is written before the first notice, so no listener meets a half-changed language. The
// comparison uses WAS, which must not be null, because the model may hold the new values already.
// The language is told last, and also when no other field differs.
void TDesignerSession::putLanguageState(const TLanguageState& state, const TLanguageState* was)
{
    model_.language = state.language;
    model_.commentStyle = state.commentStyle;
    model_.classAccessLevel = state.classAccessLevel;
    model_.enumCode = state.enumCode;
    choices_ = state.choices;
    exportDialog_ = state.exportDialog;
    if (state.commentStyle != was->commentStyle)
        changed(TDesignChange::ofField(TDesignField::CommentStyle));
    if (state.classAccessLevel != was->classAccessLevel)
        changed(TDesignChange::ofField(TDesignField::ClassAccessLevel));
    if (state.enumCode != was->enumCode)
        changed(TDesignChange::ofField(TDesignField::EnumCode));
    changed(TDesignChange::ofField(TDesignField::Language));
}

// Shows all messages rather than stopping at the first, so the user sees everything that keeps the
// entry out.
bool TDesignerSession::addChecked(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages)
        show(TOutcome::information(message));
    return messages.empty();
}

bool TDesignerSession::admits(const TPropertyEntry& entry) { return addChecked(propertyInputMessages(entry)); }

bool TDesignerSession::admits(const TMethodEntry& entry) { return addChecked(methodInputMessages(entry)); }

// An event without a name or access level is refused without a message, unlike properties, methods
// and struct members.
bool TDesignerSession::admits(const TEventEntry& entry) { return !entry.name.empty() && !entry.accessLevel.empty(); }

bool TDesignerSession::admits(const std::string& import) { return !import.empty(); }

bool TDesignerSession::admits(const TEnumMember&) { return true; }

bool TDesignerSession::admits(const TStructMember& entry)
{
    const TResult<void> checked = checkStructMemberInput(entry);
    if (!checked)
        show(checked.failure());
    return checked.ok();
}

// ROW may equal the list's size, which appends, but must not exceed it: nothing is checked here.
// insertEntry limits it, and an undo runs when the list has the length it had at the step.
template <class Entry>
void TDesignerSession::putEntry(std::size_t row, const Entry& entry)
{
    std::vector<Entry>& entries = entriesOf(model_, &entry);
    const TDesignChange change = TDesignChange::ofRows(TDesignChange::Kind::Inserted, listOf(&entry), row, 1);
    changing(change);
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(row), entry);
    changed(change);
}

// Told only afterwards, because the number and order of rows stay the same. The row must exist.
template <class Entry>
void TDesignerSession::setEntry(std::size_t row, const Entry& entry)
{
    entriesOf(model_, &entry)[row] = entry;
    changed(TDesignChange::ofRows(TDesignChange::Kind::Changed, listOf(&entry), row, 1));
}

// The row must exist. The listeners hear of it once while the row is still there and once when it
// is gone, with the same notice.
void TDesignerSession::dropEntry(TDesignList list, std::size_t row)
{
    visitList(model_, list, [&](auto& entries) {
        const TDesignChange change = TDesignChange::ofRows(TDesignChange::Kind::Removed, list, row, 1);
        changing(change);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(row));
        changed(change);
    });
}

// TO is the row's place after the move. From A B C D, moving 1 to 3 gives A C D B, and moving 3 to
// 1 gives A D B C; the rows between shift by one, as the notice says.
void TDesignerSession::shiftEntry(TDesignList list, std::size_t from, std::size_t to)
{
    visitList(model_, list, [&](auto& entries) {
        const TDesignChange change = TDesignChange::ofMove(list, from, to);
        changing(change);
        const auto at = [&entries](std::size_t row) { return entries.begin() + static_cast<std::ptrdiff_t>(row); };
        if (from < to)
            std::rotate(at(from), at(from + 1), at(to + 1));
        else
            std::rotate(at(to), at(from), at(from + 1));
        changed(change);
    });
}

template <class Entry>
bool TDesignerSession::insertEntry(std::size_t row, const Entry& entry)
{
    if (!admits(entry))
        return false;
    // Done before the closures take the row: a request for row 9 in a list of 3 becomes row 3, and
    // undo then removes the row that was really added.
    row = std::min(row, entriesOf(model_, &entry).size());
    putEntry(row, entry);
    const TDesignList list = listOf(&entry);
    record({stepText(kStepAdd, entryName(list)), [this, list, row] { dropEntry(list, row); },
            [this, row, entry] { putEntry(row, entry); }, -1});
    return true;
}

template <class Entry>
bool TDesignerSession::replaceEntry(std::size_t row, const Entry& entry)
{
    std::vector<Entry>& entries = entriesOf(model_, &entry);
    if (row >= entries.size() || !admits(entry))
        return false;
    // Counts as success but gives no notice and no step, so confirming an entry without changing
    // it leaves the revision and the history alone.
    if (entries[row] == entry)
        return true;
    // Copied before setEntry overwrites the row; undo needs the old value.
    Entry before = entries[row];
    setEntry(row, entry);
    record({stepText(kStepChange, entryName(listOf(&entry))), [this, row, before] { setEntry(row, before); },
            [this, row, entry] { setEntry(row, entry); }, -1});
    return true;
}

// The template bodies stand in this source file, so other sources can link only against the types
// instantiated here. A new entry type also needs its overloads of entriesOf, listOf, nameOf and
// admits, and its case in visitList.
#define ZENTARIC_LIST_ENTRY(Entry)                                                                            \
    template bool TDesignerSession::insertEntry<Entry>(std::size_t, const Entry&);                          \
    template bool TDesignerSession::replaceEntry<Entry>(std::size_t, const Entry&);
ZENTARIC_LIST_ENTRY(TPropertyEntry)
ZENTARIC_LIST_ENTRY(TMethodEntry)
ZENTARIC_LIST_ENTRY(TEventEntry)
ZENTARIC_LIST_ENTRY(std::string)
ZENTARIC_LIST_ENTRY(TEnumMember)
ZENTARIC_LIST_ENTRY(TStructMember)
#undef ZENTARIC_LIST_ENTRY

void TDesignerSession::removeEntry(TDesignList list, std::size_t row)
{
    visitList(model_, list, [&](auto& entries) {
        if (row >= entries.size())
            return;
        // A copy, not a reference, since the row is erased next and undo has to put it back. Its
        // type also selects the right putEntry.
        auto removed = entries[row];
        dropEntry(list, row);
        record({stepText(kStepRemove, entryName(list)), [this, row, removed] { putEntry(row, removed); },
                [this, list, row] { dropEntry(list, row); }, -1});
    });
}

// Because TO is the final place, undo is the same move with both rows exchanged. A row outside the
// list or a move onto itself leaves no step.
void TDesignerSession::moveEntry(TDesignList list, std::size_t from, std::size_t to)
{
    if (from >= listSize(list) || to >= listSize(list) || from == to)
        return;
    shiftEntry(list, from, to);
    record({stepText(kStepMove, entryName(list)), [this, list, from, to] { shiftEntry(list, to, from); },
            [this, list, from, to] { shiftEntry(list, from, to); }, -1});
}

void TDesignerSession::clearList(TDesignList list)
{
    visitList(model_, list, [&](auto& entries) {
        if (entries.empty())
            return;
        // The rows leave the model for the step, and come back by the same swap: nothing is copied.
        using Kept = std::remove_reference_t<decltype(entries)>;
        // Shared, because the undo and the redo closure must work on the same stored rows. Each
        // swap exchanges them with the list: 3 rows go out, come back on undo and go out again on
        // redo.
        auto kept = std::make_shared<Kept>();
        const auto swapRows = [this, list, kept](TDesignChange::Kind kind, std::size_t count) {
            visitList(model_, list, [&](auto& rows) {
                const TDesignChange change = TDesignChange::ofRows(kind, list, 0, count);
                changing(change);
                using Rows = std::remove_reference_t<decltype(rows)>;
                // visitList compiles this for every list, but a swap fits only the list whose type
                // the stored rows have. At run time the same LIST is visited, so that branch is
                // the one that runs.
                if constexpr (std::is_same_v<Rows, Kept>)
                    rows.swap(*kept);
                changed(change);
            });
        };
        // Taken before the swap, as the list is empty afterwards, and undo must announce how many
        // rows return.
        const std::size_t count = entries.size();
        swapRows(TDesignChange::Kind::Removed, count);
        record({stepText(kStepClear, listName(list)), [swapRows, count] { swapRows(TDesignChange::Kind::Inserted, count); },
                [swapRows, count] { swapRows(TDesignChange::Kind::Removed, count); }, -1});
    });
}

std::optional<std::size_t> TDesignerSession::duplicateEntry(TDesignList list, std::size_t row)
{
    return visitList(model_, list, [&](auto& entries) -> std::optional<std::size_t> {
        if (row >= entries.size())
            return std::nullopt;
        // A copy, because it gets a new name and the insertion may move the list's storage.
        auto copy = entries[row];
        // Properties, methods and events share one name space; the other lists each their own.
        std::vector<std::string> taken;
        const auto take = [&taken](auto& rows) {
            for (auto& r : rows)
                taken.push_back(folded(nameOf(r)));
        };
        // With the properties "Name" and "Name2" and a method "name3", the copy of "Name" becomes
        // "Name4".
        const bool members = list == TDesignList::Properties || list == TDesignList::Methods || list == TDesignList::Events;
        if (members) {
            take(model_.properties);
            take(model_.methods);
            take(model_.events);
        } else {
            take(entries);
        }
        nameOf(copy) = freeName(nameOf(copy), taken);
        // insertEntry records a step of its own with the text for adding; the group opened here
        // puts it under the text for duplicating.
        beginStep(stepText(kStepDuplicate, entryName(list)));
        const bool added = insertEntry(row + 1, copy);
        endStep();
        // The insertion can still be refused by the entry's check. The caller then gets no row to
        // select.
        return added ? std::optional<std::size_t>(row + 1) : std::nullopt;
    });
}

std::size_t TDesignerSession::listSize(TDesignList list) const
{
    return visitList(model_, list, [](const auto& entries) { return entries.size(); });
}

std::vector<TStatusRow> TDesignerSession::status()
{
    TStatusSummary summary = statusSummary(model_);
    if (summary.notice)
        show(*summary.notice);
    return std::move(summary.rows);
}

// Empties the design field by field, so the listeners hear of each list that held rows. The
// language, base class, class modifier, comment style and access levels are not set here.
void TDesignerSession::newClass()
{
    setClassName(std::string());
    clearList(TDesignList::Methods);
    clearList(TDesignList::Properties);
    clearList(TDesignList::Events);
    setNamespaceName(std::string());
    clearList(TDesignList::Imports);
    setEnumName(std::string());
    setEnumFlags(false);
    clearList(TDesignList::EnumMembers);
    setEnumCode({});
    setStructName(std::string());
    clearList(TDesignList::StructMembers);
    setStructCode({});
    choices_.propertyTypes.clear();
    choices_.returnTypes.clear();
    tell(TDesignChange::of(TDesignChange::Kind::Choices));
    // Must come last: clearing the lists records undo steps, and this drops them, so a new class
    // cannot be undone back into the old one.
    startWithoutDocument();
}

// No question when nothing is unsaved, so a caller can go on at once without a value.
std::optional<std::string> TDesignerSession::unsavedWorkQuestion() const
{
    if (!isModified())
        return std::nullopt;
    const std::string name = document_.hasDocument() ? document_.documentName() : std::string(kUntitledDocument);
    return formatMessage(kSaveChangesQuestion, {name});
}

GenerateResult TDesignerSession::generate(PaneWriter& source, PaneWriter& example)
{
    // The panes are already empty while the unit name is asked.
    if (asksForUnitName(model_.language))
        front_.clearCodePanes();
    const std::string unitName = unitNameAsked();
    // The unit name is kept only after success, because exportClass generates again with it to
    // compare against the pane.
    GenerateResult result = GenerateInto(model_, source, example, unitName);
    if (!result)
        show(result.failure());
    else
        generatedUnitName_ = unitName;
    return result;
}

std::string TDesignerSession::unitNameAsked()
{
    if (!asksForUnitName(model_.language))
        return kDefaultUnitName;
    // A cancelled question counts as the default name; the generation goes on.
    return front_.askText(kMessageCaption, kUnitNamePrompt, kDefaultUnitName).value_or(kDefaultUnitName);
}

TFileDialogSpec TDesignerSession::documentDialog(bool forSaving)
{
    return {forSaving ? kSaveDocumentTitle : kOpenDocumentTitle, kDocumentFilter, "ztc", forSaving, {}};
}

// Proposes the open document's name first, then the class name, as in "Person.ztc" for a class
// Person. With neither, the proposal stays empty.
TFileDialogSpec TDesignerSession::saveDialog() const
{
    TFileDialogSpec dialog = documentDialog(true);
    if (document_.hasDocument())
        dialog.proposedName = document_.documentName();
    else if (!model_.className.empty())
        dialog.proposedName = model_.className + ".ztc";
    return dialog;
}

// Replaces the design but neither names a document nor clears the history; openDocument and
// restoreDesign do that after it succeeds.
bool TDesignerSession::readDocument(const std::string& path)
{
    std::error_code unknown;
    // The size is only a hint for the heap and has to come before the reading. If it cannot be
    // had, the read below still decides and reports what went wrong.
    if (const std::uintmax_t size = std::filesystem::file_size(path, unknown); !unknown)
        prepareHeapForDocument(size);
    TResult<TClassDocument> read = ReadClassDocumentFile(path);
    // Returns before anything of the session is touched, so a file that cannot be read leaves the
    // present design as it was.
    if (!read) {
        TOutcome named = read.failure();
        named.text = openFailedMessage(path, named.text);
        show(named);
        return false;
    }
    // A fresh designer's design, then the document: nothing of the design before is carried over
    // (with quick save, a merged design would overwrite the document). The document carries the
    // profile's effects on the model already; the lists follow its language.
    changing(TDesignChange::of(TDesignChange::Kind::Reset));
    TClassModel fresh;
    applyProfileToModel(fresh, static_cast<int>(kStartLanguage));
    const std::optional<std::string> notice = ApplyClassDocument(fresh, std::move(read).value());
    // The new design is completed aside and moved in whole, between the two Reset notices.
    model_ = std::move(fresh);
    choices_ = {};
    exportDialog_.filter.clear();
    exportDialog_.defaultSuffix.clear();
    // Two layers: the start language fills the lists, then the document's language replaces those
    // its profile names. Without the first, a list that the second profile leaves out would stay
    // empty.
    applyChoices(languageProfile(static_cast<int>(kStartLanguage)));
    applyChoices(languageProfile(model_.language));
    changed(TDesignChange::of(TDesignChange::Kind::Reset));
    if (notice)
        show(TOutcome::notice(*notice));
    return true;
}

bool TDesignerSession::openDocument(const std::string& path)
{
    if (!readDocument(path))
        return false;
    std::error_code failed;
    // An absolute path keeps naming the same file if the working directory changes.
    // "/home/a/../b.ztc" becomes "/home/b.ztc"; if no absolute path can be formed, the path is
    // kept as given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, failed).lexically_normal();
    const std::string documentPath = failed ? path : absolute.string();
    if (keepsSaved_)
        document_.setDocument(documentPath, model_);
    else
        document_.setDocument(documentPath);
    resetHistory();
    tell(TDesignChange::of(TDesignChange::Kind::Document));
    return true;
}

bool TDesignerSession::restoreDesign(const std::string& designPath, const std::string& documentPath)
{
    if (!readDocument(designPath))
        return false;
    // The design came from another file than the one named here, so the model is not handed over
    // as that document's saved state, even with keepsSaved_.
    document_.setDocument(documentPath);
    resetHistory();
    tell(TDesignChange::of(TDesignChange::Kind::Document));
    return true;
}

// On failure the document's name and its modified state stay as they were. The history is not
// cleared, so undo reaches back past a save.
TResult<std::string> TDesignerSession::saveDocument(const std::string& confirmedPath)
{
    TResult<std::string> saved = SaveClassDocument(model_, confirmedPath);
    if (!saved) {
        show(saved.failure());
        return saved;
    }
    // Uses the path that the save returned, not the one it was asked for.
    if (keepsSaved_)
        document_.setDocument(saved.value(), model_);
    else
        document_.setDocument(saved.value());
    // Before the notice, so that a listener asking whether the design is modified gets the new
    // answer.
    markClean();
    tell(TDesignChange::of(TDesignChange::Kind::Document));
    return saved;
}

const TFileDialogSpec& TDesignerSession::prepareExportDialog()
{
    if (const TExportFormat* format = exportFormat(model_.language)) {
        exportDialog_.filter = dialogFilter(format->filter);
        // Drops the dot, so ".cs" becomes "cs"; the proposed name puts it back, as in "Person.cs".
        exportDialog_.defaultSuffix = std::string(format->defaultExtension.substr(1));
    }
    exportDialog_.proposedName =
        model_.className.empty() || exportDialog_.defaultSuffix.empty() ? std::string()
                                                                        : model_.className + "." + exportDialog_.defaultSuffix;
    return exportDialog_;
}

TExportResult TDesignerSession::exportClass(const std::string& confirmedName, const Lines& sourcePane)
{
    TExportResult result = reportExport(exportClassFile(model_.language, model_.className, sourcePane, confirmedName));
    // A failure or an empty path means that no file was written, so there are no lines to locate.
    if (!result || result->empty())
        return result;
    // The pane's lines have their design locations only while they are what the design generates.
    PaneWriter source;
    PaneWriter example = PaneWriter::discarding();
    source.recordTags();
    // The unit name of the last generation is used again instead of asking the user. If a line of
    // the pane was edited by hand, the comparison fails and the diagnostics of this export get no
    // design locations.
    if (GenerateInto(model_, source, example, generatedUnitName_) && source.lines() == sourcePane)
        keepExportedLocations(source.takeTags());
    return result;
}

// Writes to the file while the text is generated, without a pane holding it in between.
TExportResult TDesignerSession::exportGenerated(const std::string& confirmedName,
                                                const std::function<bool(PaneWriter&)>& generate)
{
    ClassFileExport file(exportFormat(model_.language), model_.className, confirmedName);
    PaneWriter source([&file](std::string_view text) { file.addText(text); });
    source.recordTags();
    // A failed generation abandons the file and skips reportExport, so the state of the export
    // before stays in force.
    if (!generate(source)) {
        file.abandon();
        return std::string();
    }
    // The writer feeds the file through its callback, so it has to finish before the file does.
    source.finish();
    TExportResult result = reportExport(file.finish());
    // Kept only now, because reportExport clears the tags of the export before.
    if (result && !result->empty())
        keepExportedLocations(source.takeTags());
    return result;
}

void TDesignerSession::keepExportedLocations(TLineTags tags)
{
    const TExportFormat* format = exportFormat(model_.language);
    exportedTags_ = std::move(tags);
    // The number of lines in the file before the pane's first line; the tags count from the pane.
    // It depends on the class name, so this must run while the model still has the name it was
    // exported with.
    exportedHeaderLines_ = format && format->header ? format->header(model_.className).size() : 0;
}

std::vector<TLocatedDiagnostic> TDesignerSession::locateCompileDiagnostics(
    const std::vector<TDiagnostic>& diagnostics) const
{
    return locateDiagnostics(diagnostics, exportedTags_, exportedHeaderLines_, exportedFile_);
}

// Gives each diagnostic its place in the design, readable texts and, where there is one, its line
// in the pane, so that a front needs no access to the tags.
TCompileReport TDesignerSession::compileReport(const TCompileVerdict& verdict) const
{
    TCompileReport report{verdict.success, verdict.message, {}, verdict.details};
    for (const TLocatedDiagnostic& located : locateCompileDiagnostics(verdict.diagnostics)) {
        const TDiagnostic& d = located.diagnostic;
        report.diagnostics.push_back({located.location, locationText(located.location, model_),
                                      std::string(severityName(d.severity)), messageText(diagnosticWhere(d)),
                                      messageText(d.text), exportedPaneLine(d)});
    }
    return report;
}

std::optional<std::size_t> TDesignerSession::exportedPaneLine(const TDiagnostic& diagnostic) const
{
    return paneLineOf(diagnostic, exportedTags_, exportedHeaderLines_, exportedFile_);
}

TExportResult TDesignerSession::reportExport(TExportResult result)
{
    // Only a file that was written can be compiled; its lines have no locations until told.
    exportedFile_ = result ? result.value() : std::string();
    // Has to be cleared first: checkCompile returns a stored failure unchanged, so the verdict on
    // the last export would otherwise carry over to this one.
    exportedCheck_ = {};
    exportedCheck_ = checkCompile();
    // Tags of an earlier file would point to wrong places in the new one. The export functions set
    // them again afterwards when they have matching ones.
    exportedTags_ = {};
    exportedHeaderLines_ = 0;
    if (!result)
        show(result.failure());
    else if (!exportedFile_.empty())
        front_.classExported(exportedFile_, TOutcome::information(kExportedText));
    return result;
}

// Reads and compares, and leaves the writing to applyClassFileUpdate, so that a front can show the
// diff in between. Failures are returned here and not shown, unlike those of an export.
TResult<TClassFileUpdate> TDesignerSession::classFileUpdate(const std::string& confirmedName)
{
    const TExportFormat* format = exportFormat(model_.language);
    const TRegionFacts* facts = regionFacts(model_.language);
    if (!format || !facts)
        return TOutcome::information(kNoLanguageText, kNoLanguageCaption);
    const std::string path = exportFileName(*format, confirmedName);
    // An empty name would name a hidden file after the extension alone, as for the export.
    if (!std::filesystem::path(confirmedName).has_filename())
        return TOutcome::error(formatMessage(kCannotCreateFile, {path, kNoFileName}));
    // Asked only after the checks above, so nobody has to answer for an update that is refused
    // anyway.
    const std::string unitName = unitNameAsked();
    std::error_code sizeUnknown;
    prepareHeapForClassFile(std::filesystem::file_size(path, sizeUnknown));
    return prepareClassFileUpdate(path, classFileLayout(model_, unitName, *facts), *facts,
                                  TUntouchedRegions(model_.language, *facts));
}

TResult<void> TDesignerSession::applyClassFileUpdate(const TClassFileUpdate& update, bool force)
{
    return writeClassFileUpdate(update, force);
}

// Prepares and writes in one go. On success the update comes back as well, since the notes are
// made from it.
TResult<TClassFileUpdate> TDesignerSession::updateClassFile(const std::string& confirmedName, bool force)
{
    TResult<TClassFileUpdate> update = classFileUpdate(confirmedName);
    if (!update)
        return update;
    if (TResult<void> written = applyClassFileUpdate(update.value(), force); !written)
        return written.failure();
    return update;
}

std::vector<std::string> TDesignerSession::classFileUpdateNotes(const TClassFileUpdate& update, bool forced)
{
    std::vector<std::string> notes;
    if (!update.changed())
        return notes;
    for (const std::string& id : update.moved)
        notes.push_back(formatMessage(kRegionMoved, {id, update.movedInto}));
    // The backup is mentioned only when the update was forced over an edited line; force alone
    // gives no note.
    if (forced && update.editedLine)
        notes.push_back(formatMessage(kUpdateBackup, {backupPath(update)}));
    return notes;
}

TCompileStep TDesignerSession::compileStep(TCompileControl control, const TCompilerPaths& settings,
                                           const std::function<std::string(TTargetLanguage)>& detect)
{
    TCompileStep step = compileCommandStep(control, model_.language, exportedFile_, settings, detect);
    // The check comes second, so a reason that already stands in the way keeps its own message. A
    // failed check turns any other step into a message, which is then shown below.
    if (step.kind != TCompileStep::Kind::Message)
        if (const TResult<void> checked = checkCompile(); !checked)
            step = {TCompileStep::Kind::Message, checked.failure().text, checked.failure().caption, {}};
    if (step.kind == TCompileStep::Kind::Message)
        show(TOutcome::information(step.text, step.caption));
    return step;
}

// Turns down a start while a compile is running, when the names do not pass, or when there is no
// plan for the language. Each refusal is both shown and returned.
TResult<TCompilePlan> TDesignerSession::startCompile(const std::string& compilerPath, const TVersionProbe& versionOf)
{
    const auto refused = [this](const TOutcome& why) -> TResult<TCompilePlan> {
        show(why);
        return why;
    };
    if (compiling_)
        return refused(TOutcome::information(kCompilerStillRunning, kCompileCaption));
    if (const TResult<void> checked = checkCompile(); !checked)
        return refused(checked.failure());
    std::optional<TCompilePlan> plan = planCompile(model_.language, compilerPath, exportedFile_, currentPlatform(), versionOf);
    // Neither front offers to compile a language without a compiler; told all the same.
    if (!plan)
        return refused(
            TOutcome::information(formatMessage(kOnlyCompilable, {compilableLanguagesText()}), kCompileCaption));
    // Set only once there is a plan, so a refused start does not block the next one.
    compiling_ = true;
    return std::move(*plan);
}

TResult<void> TDesignerSession::checkCompile() const
{
    // A design that failed at its export stays refused until the next export, even if the model
    // has been corrected since, because the file on disk still holds the old names. Otherwise the
    // model is checked as it is now.
    if (!exportedCheck_)
        return exportedCheck_;
    const std::vector<TNameFinding> findings = importFindings(model_);
    if (findings.empty())
        return {};
    // Names the first finding only; the others appear one by one as they are corrected.
    return TOutcome::information(formatMessage(kCompileRefused, {findingLine(findings.front())}), kCompileCaption);
}

TEnumDialogLists TDesignerSession::showEnumDialog()
{
    TEnumDialogLists lists = enumDialogLists(model_.language);
    // The level is fitted to what the language offers and written back, so opening the dialog can
    // itself change the design.
    setEnumAccessLevel(keptOrFirst(model_.enumModel.accessLevel, lists.accessLevels));
    return lists;
}

TResult<Lines> TDesignerSession::generateEnum()
{
    // The language and comment form as they are now.
    TResult<Lines> generated = GenerateEnum(model_.enumModel, model_.language, model_.commentStyle);
    if (!generated)
        show(generated.failure());
    return generated;
}

TStructDialogShow TDesignerSession::showStructDialog()
{
    // The types offered are the session's present property types, a list that newClass leaves
    // empty.
    TStructDialogShow shown{structDialogLists(model_.language), choices_.propertyTypes};
    setStructAccessLevel(keptOrFirst(model_.structModel.accessLevel, shown.lists.structAccessLevels));
    return shown;
}

Lines TDesignerSession::generateStruct() const
{
    return GenerateStruct(model_.structModel, model_.language, model_.commentStyle);
}

} // namespace zentaric
