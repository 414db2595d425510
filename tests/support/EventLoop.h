#pragma once
// Lets the toolkit deliver what the X server sends (keys, clicks, drawing) while a test waits for it.

#include <functional>

// Handles events until done() holds or the time is up; whether done() holds at the end.
bool RunEventsUntil(const std::function<bool()>& done, long milliseconds);
// Handles events for that long.
void RunEventsFor(long milliseconds);
