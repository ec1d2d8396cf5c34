#pragma once

// What the session tells its fronts when the design changes: one notice per changed part, to any
// number of listeners, each of which can leave at any time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zentaric {

// The parts of the design that change as a whole.
enum class TDesignField {
    Language, // a language was chosen: its profile is applied and the choice lists follow it
    ClassName,
    BaseClass,
    ClassModifier,
    CommentStyle,
    ClassAccessLevel,
    TodoComments,
    NamespaceName,
    EnumName,
    EnumFlags,
    EnumAccessLevel,
    StructName,
    StructAccessLevel,
    EnumCode,
    StructCode,
};

// The lists of the design, changed row by row.
enum class TDesignList { Imports, Properties, Methods, Events, EnumMembers, StructMembers };

struct TDesignChange {
    enum class Kind {
        Field,    // `field` holds another value
        Inserted, // the rows [first, first + count) of `list` are new
        Removed,  // the rows [first, first + count) of `list` are gone
        Moved,    // the row `first` of `list` is now the row `to`; the rows between moved up or down by one
        Changed,  // the rows [first, first + count) of `list` hold other values
        Choices,  // the choice lists the designer offers
        Document, // the current document or what it holds, which decide whether the design is modified
        Reset,    // the whole design replaced: a document opened
        History,  // what undo and redo offer changed
    };
    Kind kind = Kind::Reset;
    TDesignField field = TDesignField::Language;
    TDesignList list = TDesignList::Properties;
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t to = 0;

    static TDesignChange ofField(TDesignField f) { return {Kind::Field, f, {}, 0, 0, 0}; }
    static TDesignChange ofRows(Kind k, TDesignList l, std::size_t first, std::size_t count)
    {
        return {k, {}, l, first, count, 0};
    }
    static TDesignChange ofMove(TDesignList l, std::size_t from, std::size_t to) { return {Kind::Moved, {}, l, from, 1, to}; }
    static TDesignChange of(Kind k) { return {k, {}, {}, 0, 0, 0}; }
    bool operator==(const TDesignChange&) const = default;
};

class IDesignListener {
public:
    virtual ~IDesignListener() = default;
    // Before rows are inserted, removed or moved and before a reset, while the lists are still as
    // they were: where item models begin their row changes. Other changes are told only after.
    virtual void designChanging(const TDesignChange&) {}
    virtual void designChanged(const TDesignChange& change) = 0;
};

namespace detail {
struct TListeners {
    std::vector<std::pair<std::uint64_t, IDesignListener*>> entries;
    std::uint64_t nextId = 1;
};
} // namespace detail

// A listener's place on the list: it leaves when this goes, also after the session went.
class TDesignSubscription {
public:
    TDesignSubscription() = default;
    TDesignSubscription(std::weak_ptr<detail::TListeners> listeners, std::uint64_t id)
        : listeners_(std::move(listeners)), id_(id)
    {
    }
    TDesignSubscription(TDesignSubscription&& other) noexcept
        : listeners_(std::move(other.listeners_)), id_(std::exchange(other.id_, 0))
    {
    }
    TDesignSubscription& operator=(TDesignSubscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            listeners_ = std::move(other.listeners_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    TDesignSubscription(const TDesignSubscription&) = delete;
    TDesignSubscription& operator=(const TDesignSubscription&) = delete;
    ~TDesignSubscription() { reset(); }

    void reset()
    {
        if (const auto listeners = listeners_.lock())
            std::erase_if(listeners->entries, [this](const auto& entry) { return entry.first == id_; });
        listeners_.reset();
        id_ = 0;
    }

private:
    std::weak_ptr<detail::TListeners> listeners_;
    std::uint64_t id_ = 0;
};

} // namespace zentaric
