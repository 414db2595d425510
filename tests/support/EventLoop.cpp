/*
 * Pumps wx events in rounds with a 5 ms pause until a condition holds or a stopwatch reaches the
 * limit.
 */
#include "EventLoop.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

bool RunEventsUntil(const std::function<bool()>& done, long milliseconds)
{
    wxStopWatch watch;
    while (!done() && watch.Time() < milliseconds) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    // Asked once more, since the last round may have made it true.
    return done();
}

void RunEventsFor(long milliseconds)
{
    RunEventsUntil([] { return false; }, milliseconds);
}
