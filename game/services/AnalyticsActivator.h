#pragma once

// Activates the analytics service once per process, before the first scene.
class AnalyticsActivator {
public:
    // Registers the activation as a start-up hook. Safe to call more than once:
    // the hook is registered only the first time in a process.
    static void Register();

private:
    static void Activate();
};
