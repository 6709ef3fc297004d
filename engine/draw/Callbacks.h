// Deferred calls with no arguments and no result: what a tween runs at its
// steps and at its end. Whoever holds a callback owns it.
#pragma once

namespace Callbacks {

class Callback {
public:
    virtual ~Callback() = default;
    virtual void Invoke() = 0;
};

// A member function of one object with two arguments fixed when the
// callback is made, e.g. ClassCallbackTwoArg<cPuzzle, bool, int>. The object
// must outlive the callback.
template <typename Object, typename First, typename Second>
class ClassCallbackTwoArg : public Callback {
public:
    using Method = void (Object::*)(First, Second);

    ClassCallbackTwoArg(Object* object, Method method, First first, Second second)
        : object_(object), method_(method), first_(first), second_(second) {}

    void Invoke() override { (object_->*method_)(first_, second_); }

private:
    Object* object_;
    Method method_;
    First first_;
    Second second_;
};

}  // namespace Callbacks
