#include "designer/LineDiff.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace zentaric {
namespace {

// A run of equal lines: before[x, x + length) == after[y, y + length).
struct TRun {
    std::size_t x;
    std::size_t y;
    std::size_t length;
};

class TMiddle {
public:
    TMiddle(const Lines& a, std::size_t aFirst, std::size_t aCount, const Lines& b, std::size_t bFirst,
            std::size_t bCount)
        : a_(a), b_(b), aFirst_(aFirst), bFirst_(bFirst), n_(static_cast<long>(aCount)), m_(static_cast<long>(bCount))
    {
        // Hashes first, so that most comparisons of unequal lines cost one integer compare.
        ha_.reserve(aCount);
        hb_.reserve(bCount);
        for (std::size_t i = 0; i < aCount; ++i)
            ha_.push_back(std::hash<std::string_view>{}(a[aFirst + i]));
        for (std::size_t i = 0; i < bCount; ++i)
            hb_.push_back(std::hash<std::string_view>{}(b[bFirst + i]));
    }

    // The equal runs of a shortest edit script, in ascending order; false beyond maxChanges.
    bool runs(long maxChanges, std::vector<TRun>& out) const
    {
        const long limit = std::min(n_ + m_, maxChanges);
        // v[k + limit]: the furthest x reached on diagonal k = x - y; kInvalid where no path lies.
        std::vector<long> v(static_cast<std::size_t>(2 * limit + 1), kInvalid);
        std::vector<std::vector<long>> trace; // trace[d]: v[-d .. d] after step d
        for (long d = 0; d <= limit; ++d) {
            for (long k = -d; k <= d; k += 2) {
                long x = 0;
                if (d > 0) {
                    x = choose([&](long j) { return v[static_cast<std::size_t>(j + limit)]; }, k, d).x;
                    if (x == kInvalid) {
                        v[static_cast<std::size_t>(k + limit)] = kInvalid;
                        continue;
                    }
                }
                long y = x - k;
                while (x < n_ && y < m_ && equal(x, y)) {
                    ++x;
                    ++y;
                }
                v[static_cast<std::size_t>(k + limit)] = x;
                if (x == n_ && y == m_) {
                    backtrack(trace, d, out);
                    return true;
                }
            }
            trace.emplace_back(v.begin() + (limit - d), v.begin() + (limit + d + 1));
        }
        return false;
    }

private:
    static constexpr long kInvalid = -1;

    struct TStep {
        bool down; // from diagonal k + 1 (a line of after inserted), else from k - 1 (a line of before deleted)
        long x;    // where the step ends, before its run of equal lines; kInvalid if neither step stays inside
    };

    // The step of round d onto diagonal k, from the furthest points of round d - 1 (prev(j), |j| < d).
    template <class Prev>
    TStep choose(Prev prev, long k, long d) const
    {
        const auto inside = [&](long x) { return x != kInvalid && x <= n_ && x - k <= m_ && x - k >= 0; };
        long down = k + 1 <= d - 1 ? prev(k + 1) : kInvalid;
        long right = k - 1 >= -(d - 1) ? prev(k - 1) : kInvalid;
        if (right != kInvalid)
            ++right;
        if (!inside(down))
            down = kInvalid;
        if (!inside(right))
            right = kInvalid;
        return down >= right ? TStep{true, down} : TStep{false, right};
    }

    bool equal(long x, long y) const
    {
        const auto i = static_cast<std::size_t>(x);
        const auto j = static_cast<std::size_t>(y);
        return ha_[i] == hb_[j] && a_[aFirst_ + i] == b_[bFirst_ + j];
    }

    void backtrack(const std::vector<std::vector<long>>& trace, long steps, std::vector<TRun>& out) const
    {
        long x = n_;
        long y = m_;
        for (long d = steps; d > 0; --d) {
            const std::vector<long>& before = trace[static_cast<std::size_t>(d - 1)];
            const auto prev = [&](long j) { return before[static_cast<std::size_t>(j + d - 1)]; };
            const long k = x - y;
            const TStep step = choose(prev, k, d);
            if (x > step.x)
                out.push_back({aFirst_ + static_cast<std::size_t>(step.x), bFirst_ + static_cast<std::size_t>(step.x - k),
                               static_cast<std::size_t>(x - step.x)});
            x = step.down ? step.x : step.x - 1;
            y = step.down ? step.x - k - 1 : step.x - k;
        }
        if (x > 0)
            out.push_back({aFirst_, bFirst_, static_cast<std::size_t>(x)});
        std::reverse(out.begin(), out.end());
    }

    const Lines& a_;
    const Lines& b_;
    std::size_t aFirst_;
    std::size_t bFirst_;
    long n_;
    long m_;
    std::vector<std::size_t> ha_;
    std::vector<std::size_t> hb_;
};

} // namespace

std::optional<std::vector<TLineEdit>> lineEdits(const Lines& before, const Lines& after, std::size_t maxChanges)
{
    // The common head and tail need no search.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;

    std::vector<TRun> runs;
    const TMiddle middle(before, head, before.size() - head - tail, after, head, after.size() - head - tail);
    if (!middle.runs(static_cast<long>(maxChanges), runs))
        return std::nullopt;
    runs.push_back({before.size() - tail, after.size() - tail, tail}); // closes the last gap

    std::vector<TLineEdit> edits;
    std::size_t x = head;
    std::size_t y = head;
    for (const TRun& run : runs) {
        if (run.x > x || run.y > y)
            edits.push_back({x, run.x - x, y, run.y - y});
        x = run.x + run.length;
        y = run.y + run.length;
    }
    return edits;
}

namespace {

// Beyond this many changed lines the edit script's search would hold too much; the diff then
// replaces the changed middle as one block, which is still a correct diff.
constexpr std::size_t kMaxDiffChanges = 1000;

// "-3,4", "-3" for one line, "-2,0" for none (the line before the gap), as diff -u writes ranges.
std::string hunkRange(std::size_t first, std::size_t count)
{
    if (count == 1)
        return std::to_string(first + 1);
    return std::to_string(count == 0 ? first : first + 1) + "," + std::to_string(count);
}

// The lines to compare: a last line without a line end differs from the same line with one.
Lines comparedLines(const TDiffSide& side, bool endsDiffer)
{
    Lines lines = side.lines;
    if (endsDiffer && !side.endsWithLineEnd && !lines.empty())
        lines.back() += '\n'; // no line holds a line feed, so this one equals no other
    return lines;
}

} // namespace

std::string unifiedDiff(const TDiffSide& before, const TDiffSide& after, std::size_t context)
{
    const bool endsDiffer = before.endsWithLineEnd != after.endsWithLineEnd;
    const Lines a = comparedLines(before, endsDiffer);
    const Lines b = comparedLines(after, endsDiffer);
    std::vector<TLineEdit> edits;
    if (auto found = lineEdits(a, b, kMaxDiffChanges)) {
        edits = std::move(*found);
    } else {
        std::size_t head = 0;
        while (head < a.size() && head < b.size() && a[head] == b[head])
            ++head;
        std::size_t tail = 0;
        while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
            ++tail;
        edits.push_back({head, a.size() - head - tail, head, b.size() - head - tail});
    }
    if (edits.empty())
        return {};

    std::string out = "--- " + before.name + "\n+++ " + after.name + "\n";
    const auto emit = [&out](char mark, const TDiffSide& side, std::size_t index) {
        std::string_view line = side.lines[index];
        out += mark;
        out.append(line);
        out += '\n';
        if (index + 1 == side.lines.size() && !side.endsWithLineEnd)
            out += "\\ No newline at end of file\n";
    };
    for (std::size_t i = 0; i < edits.size();) {
        std::size_t j = i;
        while (j + 1 < edits.size() && edits[j + 1].oldFirst - (edits[j].oldFirst + edits[j].oldCount) <= 2 * context)
            ++j;
        const TLineEdit& first = edits[i];
        const TLineEdit& last = edits[j];
        const std::size_t lead = std::min(context, first.oldFirst);
        const std::size_t lastOldEnd = last.oldFirst + last.oldCount;
        const std::size_t trail = std::min(context, a.size() - lastOldEnd);
        const std::size_t oldStart = first.oldFirst - lead;
        const std::size_t newStart = first.newFirst - lead;
        const std::size_t oldEnd = lastOldEnd + trail;
        const std::size_t newEnd = last.newFirst + last.newCount + trail;
        out += "@@ -" + hunkRange(oldStart, oldEnd - oldStart) + " +" + hunkRange(newStart, newEnd - newStart) + " @@\n";
        std::size_t x = oldStart;
        for (std::size_t k = i; k <= j; ++k) {
            const TLineEdit& e = edits[k];
            for (; x < e.oldFirst; ++x)
                emit(' ', before, x);
            for (std::size_t n = 0; n < e.oldCount; ++n)
                emit('-', before, e.oldFirst + n);
            for (std::size_t n = 0; n < e.newCount; ++n)
                emit('+', after, e.newFirst + n);
            x = e.oldFirst + e.oldCount;
        }
        for (; x < oldEnd; ++x)
            emit(' ', before, x);
        i = j + 1;
    }
    return out;
}

} // namespace zentaric
