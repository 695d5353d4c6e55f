#pragma once

namespace engine {
class GameObject;
}

// What an object operated by pushing does when pushed (the levers).
class IPushable {
public:
    virtual ~IPushable() = default;
    virtual void PushAction() = 0;

    // The first component of the object that can be pushed, or null.
    static IPushable* FindOn(const engine::GameObject& object);

protected:
    IPushable() = default;
    IPushable(const IPushable&) = default;
    IPushable& operator=(const IPushable&) = default;
};
