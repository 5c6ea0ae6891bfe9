#pragma once

#include <optional>

#include "platform/widgets/ListContainer.h"

/// The paging of a list. `limit` is an end position, not a count.
class Pager {
public:
    static constexpr int PageSize = 10;

    struct Page {
        int skip, limit;
        /// Tells this run of pages from an earlier one.
        int run;
        /// Reads again every row shown so far, to take their place.
        bool again = false;
        bool IsFirst() const { return skip == 0; }
        /// How its rows join the list's.
        ListContainer::Page Kind() const {
            return again       ? ListContainer::Page::Again
                   : IsFirst() ? ListContainer::Page::First
                               : ListContainer::Page::Later;
        }
    };

    explicit Pager(int firstSize = PageSize) : firstPageSize(firstSize) {}

    /// Starts over: pages still on their way become stale.
    void Reset() {
        ++run;
        currentPage = 0;
        hasMore = false;
        awaited.reset();
    }

    Page First() {
        Reset();
        return *(awaited = Page{0, firstPageSize, run});
    }

    /// The rows shown so far, read again from the top, as the server holds them now: a page on its way
    /// becomes stale, and the next one is asked from where these end.
    Page Again() {
        ++run;
        hasMore = false;
        return *(awaited = Page{0, PageSize * currentPage + firstPageSize, run, true});
    }

    /// The page to ask for when the list is at its end (0), has more, and awaits none.
    std::optional<Page> Next(double scrollValue) {
        if (scrollValue > 0 || !hasMore) return std::nullopt;
        hasMore = false;
        const int skip = PageSize * currentPage + firstPageSize;
        return awaited = Page{skip, skip + PageSize, run};
    }

    /// The page asked for and not received yet.
    const std::optional<Page>& Awaited() const { return awaited; }

    bool IsStale(const Page& page) const { return page.run != run; }

    void Received(const Page& page, bool more) {
        hasMore = more;
        awaited.reset();
        if (!page.IsFirst()) ++currentPage;
    }

private:
    int firstPageSize;
    int run = 0, currentPage = 0;
    bool hasMore = false;
    std::optional<Page> awaited;
};
