// An animator's frames allocate nothing: clips, events, transitions and behaviour calls.
#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "AnimatorFixture.h"
#include "engine/core/Declare.h"

using namespace engine;

namespace {

// Counts the animation events that reach it, to show that the clips' "Tick" calls really arrive.
class Tally : public Component {
    ENGINE_TYPE(Tally)
public:
    int ticks = 0;
    void Tick() { ++ticks; }
};

using AnimatorFrames = animtest::AnimatorFixture;

TEST_F(AnimatorFrames, AllocateNothing) {
    const char* controller = R"({
      "parameters": [{"name": "Go", "type": "bool"}, {"name": "Hop", "type": "trigger"}],
      "states": [
        {"name": "Idle", "length": 0.25, "loop": true, "behaviours": ["Counter"],
         "events": [{"time": 0.1, "call": "Tick"}],
         "transitions": [{"to": "Walk", "conditions": [{"parameter": "Go", "is": true}]},
                         {"to": "Hop", "conditions": [{"parameter": "Hop"}]}]},
        {"name": "Walk", "length": 0.5, "loop": true, "behaviours": ["Counter", "Counter"],
         "events": [{"time": 0, "call": "Tick"}, {"time": 0.3, "call": "Tick"}],
         "transitions": [{"to": "Idle", "conditions": [{"parameter": "Go", "is": false}]}]},
        {"name": "Hop", "length": 0.3, "behaviours": ["Counter"], "transitions": [{"to": "Idle", "exitTime": 1}]}
      ]})";
    std::vector<Animator*> animators;
    std::vector<Tally*> tallies;
    for (int i = 0; i < 10; ++i) {
        animators.push_back(&MakeAnimator(controller));
        tallies.push_back(&object->AddComponent<Tally>());
    }
    auto play = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            for (size_t i = 0; i < animators.size(); ++i) {
                // Go flips every 7 frames, and neighbouring animators get opposite values: in
                // frame 0 animator 0 has true and animator 1 false, and in frame 7 they swap. Idle
                // and Walk thus keep changing places, with Hop requested every 11 frames.
                animators[i]->SetBool("Go", (f / 7 + static_cast<int>(i)) % 2 == 0);
                if (f % 11 == 0) animators[i]->SetTrigger("Hop");
            }
            engine.Step();
        }
    };
    // Lets one-time allocations happen before the count starts; 30 frames cover four flips of Go
    // and three Hop triggers.
    play(30);  // settle
    const int calls = animtest::Counter::calls;
    const long before = alloccount::Allocations();
    play(300);
    EXPECT_EQ(alloccount::Allocations() - before, 0);
    // Without these two checks the test would also pass if the animators did nothing during the
    // measured frames.
    EXPECT_GT(animtest::Counter::calls, calls);
    EXPECT_GT(tallies[0]->ticks, 20);
}

}  // namespace

// Registers Tick under the name that the controller's events use in "call".
ENGINE_DEFINE_TYPE(Tally, Component) { t.Operation("Tick", &Tally::Tick); }
