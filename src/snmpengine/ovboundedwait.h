#pragma once

#include <functional>

class QObject;

// The one way this program lets the user interface run while it waits for
// something, and always for a limited time. A request's completion never
// waits: inside one nothing is processed, because the completion that is
// waited for could only run after the waiting frame has returned.
//
// The event pump marks every tick with a CompletionScope, and a binding
// marks its synchronous operations the same way: what runs there counts as
// a completion.
class OvBoundedWait {
public:
    // How long the wait sleeps at most before it looks at the condition again.
    static constexpr int PollMs = 10;

    // Processes events until condition holds or limitMs have passed, and
    // returns whether it holds. Inside a completion it returns the
    // condition's value at once.
    static bool Until(const std::function<bool()>& condition, int limitMs);

    static bool InCompletion();

    // Inside a completion: queues action as a call on context, posted once
    // the outermost completion has returned (dropped when context is gone by
    // then), and returns true. Outside one: returns false and does nothing,
    // so the caller goes on at once.
    static bool DeferredPastCompletion(QObject* context, std::function<void()> action);

    // Marks the run of a completion; scopes nest.
    class CompletionScope {
    public:
        CompletionScope();
        ~CompletionScope();
        CompletionScope(const CompletionScope&) = delete;
        CompletionScope& operator=(const CompletionScope&) = delete;
    };
};
