#pragma once

namespace VTools {

/// What a builder makes.
struct Product {};

/// Makes a product step by step.
class IBuilder {
public:
    virtual ~IBuilder() = default;
    virtual void BuildProduct() = 0;
    virtual Product& GetResult() = 0;
};

/// A builder whose product needs no steps.
class ConcreteBuilder : public IBuilder {
public:
    void BuildProduct() override {}
    Product& GetResult() override { return product; }

private:
    Product product;
};

}  // namespace VTools
