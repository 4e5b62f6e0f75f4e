#pragma once

#include <memory>

namespace VTools {

/// What a creator makes.
class IProduct {
public:
    virtual ~IProduct() = default;
};

/// Leaves it to its subclasses which product it works with.
class Creator {
public:
    virtual ~Creator() = default;
    virtual std::unique_ptr<IProduct> FactoryMethod() = 0;
    virtual void PerformOperation() = 0;
};

}  // namespace VTools
