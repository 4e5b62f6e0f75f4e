#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace KUVSDK {

/// A place in JSON that came from outside. Reading never fails: what is absent or of another kind reads
/// as empty, 0 or false, and numbers and their decimal texts stand in for each other.
class JsonView {
public:
    JsonView() = default;
    /// Absent if `text` is not JSON.
    static JsonView Parse(std::string_view text);

    JsonView operator[](std::string_view key) const;
    bool IsObject() const;
    bool IsArray() const;
    /// The elements of an array, or the values of an object, in the order they were written.
    std::vector<JsonView> Items() const;
    std::vector<std::string> Keys() const;

    std::string Text() const;
    bool Flag() const;
    int Int() const;
    std::int64_t Long() const;
    double Number() const;
    /// A whole number, where one is written: an integer, a number whose fraction is dropped, or a text
    /// that is one with blanks around it and perhaps a point and digits after it. Nothing for anything
    /// else, such as what is absent, a flag, or a number beyond 9e18 either way.
    std::optional<std::int64_t> Whole() const;
    /// As compact JSON; empty when absent.
    std::string Dump() const;

private:
    using Node = std::shared_ptr<const nlohmann::ordered_json>;

    explicit JsonView(Node node) : node_(std::move(node)) {}

    /// Shares ownership of the whole document.
    Node node_;
};

}  // namespace KUVSDK
