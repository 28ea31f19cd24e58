/*
 * Drives the transfer-status poll against a fake instrument whose clock moves only when the poll
 * waits, so timeouts run at once and to the millisecond. FakeInstrument hands out its queued
 * replies in order, then repeats the last one, counts the queries and asks for a cancel at a
 * chosen query; each case checks the outcome's Ok flag and the log line made from the outcome.
 */
#include "hmi/transfer_status.h"

#include <gtest/gtest.h>

#include <deque>

namespace zu {
namespace {

// An instrument's answers to "R TS" on a clock that only the waits move.
struct FakeInstrument {
    // Each entry is a result code and a reply text; the case with a nonzero code expects a
    // failed-send line.
    std::deque<std::pair<std::uint32_t, std::string>> answers;
    std::string lastAnswer = "TS 1";
    std::uint64_t now = 0;
    int queries = 0;
    int cancelAtQuery = -1;

    StatusPollOutcome Poll() {
        StatusPollHooks hooks;
        hooks.QueryStatus = [this](std::string& reply) {
            ++queries;
            if (answers.empty()) {
                reply = lastAnswer;
                return std::uint32_t{0};
            }
            auto [code, text] = answers.front();
            answers.pop_front();
            reply = text;
            return code;
        };
        hooks.NowMs = [this] { return now; };
        hooks.Wait = [this](std::uint32_t ms) { now += ms; };
        hooks.Pump = [] {};
        // A cancel is taken only while the query count equals cancelAtQuery, so -1 never cancels.
        hooks.TakeCancelRequest = [this] { return queries == cancelAtQuery; };
        return Poll(hooks);
    }
    static StatusPollOutcome Poll(const StatusPollHooks& hooks) { return PollTransferStatus(hooks); }
};

TEST(TransferStatus, EachOutcomeWithItsLine) {
    struct Case {
        std::deque<std::pair<std::uint32_t, std::string>> answers;
        int cancelAtQuery;
        bool ok;
        const char* line;
    };
    const Case cases[] = {
        {{{0, "TS 1"}, {0, "TS 1"}, {0, "TS 2"}}, -1, true, "Transfer -> OK"},
        {{{0, "TS 3"}}, -1, false, "Transfer -> ERROR"},
        {{{0, "f001 what?"}}, -1, true, "R TS -> f001 what? (Command unknown)"},
        {{{0, "TS 1"}, {0x48020021, ""}}, -1, false, "Send R TS -> ErrorCode: 1208090657"},
        {{}, 3, false, "Transfer -> Canceled by user"},
        {{{0, "TS"}}, -1, false, "Transfer -> Timeout"},  // too short: still running, for ever
    };
    for (const Case& c : cases) {
        FakeInstrument instrument;
        instrument.answers = c.answers;
        instrument.cancelAtQuery = c.cancelAtQuery;
        // With the queue empty the fake keeps repeating the last reply, so the "TS" case answers
        // "TS" every time and can only end in a timeout.
        if (!c.answers.empty()) instrument.lastAnswer = c.answers.back().second;
        const StatusPollOutcome outcome = instrument.Poll();
        EXPECT_EQ(outcome.Ok, c.ok) << c.line;
        EXPECT_EQ(TransferStatusLine(outcome), c.line);
    }
}

TEST(TransferStatus, GivesUpAfterTenSecondsOfPollsFiftyMillisecondsApart) {
    FakeInstrument instrument;
    const StatusPollOutcome outcome = instrument.Poll();
    EXPECT_EQ(outcome.Status, TransferTimedOut);
    // With every reply "TS 1", a query every 50 ms from 50 to 10050 ms makes 10050 / 50 = 201
    // queries, the last one already past ten seconds.
    EXPECT_EQ(instrument.queries, 201);  // at 50, 100, ... 10050 ms
}

}  // namespace
}  // namespace zu
