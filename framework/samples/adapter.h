#pragma once

namespace VTools {

/// What callers expect.
class ITarget {
public:
    virtual ~ITarget() = default;
    virtual void Request() = 0;
};

/// What there is.
class Adaptee {
public:
    virtual ~Adaptee() = default;
    virtual void SpecificRequest() = 0;
};

/// Makes an Adaptee, which must outlive it, look like an ITarget.
class Adapter : public ITarget {
public:
    explicit Adapter(Adaptee& wrapped) : adaptee(wrapped) {}
    void Request() override { adaptee.SpecificRequest(); }

private:
    Adaptee& adaptee;
};

}  // namespace VTools
